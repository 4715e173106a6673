#include "DTPicker.h"

#include "CaixaMensagem.h"
#include "Data.h"
#include "LegendaDoControle.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

// The digits of the day part of a text in the picker's format; none when
// the format has no day or the text lacks it.
QString parteDoDia(const QDateTimeEdit& picker, const QString& texto)
{
    QRegularExpressionMatchIterator numeros = QRegularExpression(QStringLiteral("\\d+")).globalMatch(texto);
    for (int i = 0; i < picker.sectionCount() && numeros.hasNext(); ++i) {
        const QString numero = numeros.next().captured();
        if (picker.sectionAt(i) == QDateTimeEdit::DaySection)
            return numero;
    }
    return {};
}

}  // namespace

DTPicker::DTPicker(QWidget* pai)
    : QDateTimeEdit(pai)
{
    // Edited as a wall-clock reading: the machine's zone must not shift or
    // refuse a midnight its daylight-saving rule skips.
    setTimeSpec(Qt::UTC);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& texto) { m_digitado = diaQueOMesNaoTem(texto) ? texto : QString(); });
    // A click in another part puts the last real value back, as below.
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, [this] { restaurarODigitado(); });
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { m_digitado.clear(); });
}

QDateTime DTPicker::Value() const
{
    return Data::civil(date(), time());
}

void DTPicker::setValue(const QDateTime& Value)
{
    m_digitado.clear();
    setDate(Value.date());
    setTime(Value.time());
}

bool DTPicker::dataExiste() const
{
    QString texto = text();
    int pos = 0;
    return validate(texto, pos) == QValidator::Acceptable;
}

// Worded as the register screens refuse a field's text, in the box the
// date dialogs use for a wrong date.
bool DTPicker::dataAceita()
{
    if (dataExiste())
        return true;
    CaixaMensagem::atual().mostrar(
        QStringLiteral("O valor de %1 não é uma data válida.").arg(legendaDoControle(*this)),
        QStringLiteral("Erro na data"), vbOKOnly, vbExclamation);
    setFocus();
    return false;
}

// Qt's parser, finding a day the month lacks, writes the month's last day
// into the text and calls that acceptable.
bool DTPicker::diaQueOMesNaoTem(const QString& texto) const
{
    QString corrigido = texto;
    int pos = 0;
    return QDateTimeEdit::validate(corrigido, pos) != QValidator::Invalid
           && parteDoDia(*this, corrigido).toInt() != parteDoDia(*this, texto).toInt();
}

// The day typed is kept, as a text still to be mended. A day begun by a
// digit the days of some month follow ("3" of 31) waits for its second
// digit, as Qt would close it as a whole day when the month shown has no
// such day.
QValidator::State DTPicker::validate(QString& texto, int& pos) const
{
    const QString dia = parteDoDia(*this, texto);
    const bool diaAberto = dia.size() == 1 && dia >= QLatin1String("1") && dia <= QLatin1String("3");
    return diaAberto || diaQueOMesNaoTem(texto) ? QValidator::Intermediate : QDateTimeEdit::validate(texto, pos);
}

void DTPicker::fixup(QString& texto) const
{
    if (!diaQueOMesNaoTem(texto))
        QDateTimeEdit::fixup(texto);
}

QString DTPicker::comPartesCompletas(const QString& texto) const
{
    QString completo;
    qsizetype depois = 0;
    QRegularExpressionMatchIterator numeros = QRegularExpression(QStringLiteral("\\d+")).globalMatch(texto);
    for (int i = 0; i < sectionCount() && numeros.hasNext(); ++i) {
        const QRegularExpressionMatch numero = numeros.next();
        completo += texto.mid(depois, numero.capturedStart() - depois)
                    + numero.captured().rightJustified(sectionAt(i) == YearSection ? 4 : 2, QLatin1Char('0'));
        depois = numero.capturedEnd();
    }
    return completo + texto.mid(depois);
}

// The spin box writes its last real value back into the text, its signals
// held, when the focus comes or goes, on Enter, when it is shown or hidden
// and when the cursor goes to another part: the day typed comes back.
void DTPicker::restaurarODigitado()
{
    if (m_digitado.isEmpty() || lineEdit()->text() == m_digitado)
        return;
    const QSignalBlocker calado(lineEdit());
    lineEdit()->setText(m_digitado);
}

bool DTPicker::event(QEvent* e)
{
    const bool tratado = QDateTimeEdit::event(e);
    restaurarODigitado();
    return tratado;
}

// The next part selected, so the digits typed replace it.
void DTPicker::proximaParte()
{
    if (m_parteDigitada)
        irParaAParte(qMin(currentSectionIndex() + 1, sectionCount() - 1));
    m_parteDigitada = false;
}

// A text whose day the month lacks shows the zeros of the part left, as Qt
// writes them for a real date; the parts are found in the text shown.
void DTPicker::irParaAParte(int indice)
{
    if (!m_digitado.isEmpty()) {
        m_digitado = comPartesCompletas(m_digitado);
        restaurarODigitado();
        dataExiste();
    }
    setCurrentSectionIndex(indice);
    setSelectedSection(currentSection());
}

// Qt goes on to the next part by itself only while the text is a real
// date, and may take the next part without selecting it: with a day the
// month lacks the typing goes on there too.
void DTPicker::seguirNoDigitado(int parte)
{
    const bool cheia = sectionText(currentSection()).size() >= (currentSection() == YearSection ? 4 : 2);
    const int proxima = currentSectionIndex() != parte ? currentSectionIndex() : cheia ? parte + 1 : sectionCount();
    if (proxima >= sectionCount())
        return;
    irParaAParte(proxima);
    m_parteDigitada = false;
}

void DTPicker::keyPressEvent(QKeyEvent* e)
{
    const QString texto = e->text();
    if (texto == QLatin1String("/") || texto == QLatin1String(":")) {
        proximaParte();
        e->accept();
        return;
    }
    const bool digito = texto.size() == 1 && texto.at(0).isDigit();
    if (digito && lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text()) {
        setCurrentSectionIndex(0);
        setSelectedSection(currentSection());
    }
    const int parte = currentSectionIndex();
    QDateTimeEdit::keyPressEvent(e);

    m_parteDigitada = digito && currentSectionIndex() == parte;
    if (digito && !m_digitado.isEmpty())
        seguirNoDigitado(parte);
}

void DTPicker::focusInEvent(QFocusEvent* e)
{
    m_parteDigitada = false;
    QDateTimeEdit::focusInEvent(e);
}
