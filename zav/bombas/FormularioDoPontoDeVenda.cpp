/*
 * Gives the forecourt windows their shared key handling, focus frame, error reporting and short
 * date parsing. A key first goes to caminhar, and only one that does not move the focus reaches
 * the character filter. The focus frame works only once seguirFoco has found its control; until
 * then RealcarFoco does nothing.
 */
#include "FormularioDoPontoDeVenda.h"

#include "AnoDeDoisDigitos.h"
#include "ComboBox.h"
#include "Data.h"
#include "Erro.h"
#include "FiltroDeTeclas.h"
#include "GravadorDeLogDeErros.h"
#include "ShapeFoco.h"
#include "Vexo.h"

#include <QApplication>
#include <QStringList>

namespace {

constexpr int TeclaEnter = 13;
constexpr int TeclaEsc = 27;

}  // namespace

FormularioDoPontoDeVenda::FormularioDoPontoDeVenda(const char* nome, QWidget* pai) : Formulario(pai), m_nome(nome)
{
    setObjectName(QLatin1String(nome));
    setKeyPreview(true);
}

void FormularioDoPontoDeVenda::seguirFoco()
{
    m_foco = controle<ShapeFoco>("ShapeFoco");
    if (m_foco)
        m_foco->hide();
    // The signal covers the whole application, so the ancestor test limits it to controls inside
    // this window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora && isAncestorOf(agora))
            RealcarFoco();
    });
}

void FormularioDoPontoDeVenda::RealcarFoco()
{
    if (!m_foco)
        return;
    semPropagarFalha([&] {
        m_foco->realcar(focusWidget(), Vexo::CorRealceFoco());
    });
}

bool FormularioDoPontoDeVenda::caminhar(int& KeyAscii)
{
    if (KeyAscii != TeclaEnter && KeyAscii != TeclaEsc)
        return false;
    focusNextPrevChild(KeyAscii == TeclaEnter);
    // Zero marks the key as used, so the control does not also receive it.
    KeyAscii = 0;
    return true;
}

void FormularioDoPontoDeVenda::Form_KeyPress(int& KeyAscii)
{
    if (caminhar(KeyAscii))
        return;
    QWidget* ativo = focusWidget();
    if (!ativo)
        return;
    semPropagarFalha([&] {
        // The focused control's object name goes into the filter, so renaming a control can change
        // which keys it takes.
        KeyAscii = FiltroDeTeclas::filtrar(KeyAscii, ativo->objectName(), qobject_cast<ComboBox*>(ativo),
                                           QStringLiteral("Aqui so e permitido a digitacao de Números"));
    });
}

QString FormularioDoPontoDeVenda::rotulo(const char* rotina) const
{
    return QLatin1String(m_nome) + QLatin1Char('.') + QLatin1String(rotina);
}

void FormularioDoPontoDeVenda::registrar(const char* rotina, bool mostrar) const
{
    // Needs an exception in flight, so call it only from a catch block.
    const Erro e = Erro::atual();
    GravadorDeLogDeErros& gravador = Vexo::gravador();
    gravador.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", ") + rotulo(rotina),
                                 QLatin1String(rotina), mostrar, gravador.NomeArquivoLog(), false, true);
}

QDateTime FormularioDoPontoDeVenda::dataCurta(const QString& texto)
{
    const QStringList partes = texto.trimmed().split(QLatin1Char('/'));
    // The year must have exactly two characters: "5/3/24" passes, "05/03/2024" gives an invalid
    // date.
    if (partes.size() != 3 || partes[2].size() != 2)
        return {};
    bool dia = false, mes = false, ano = false;
    const int aa = partes[2].toInt(&ano);
    const QDate d(AnoDeDoisDigitos::completo(aa), partes[1].toInt(&mes), partes[0].toInt(&dia));
    // The flags matter because a failed conversion yields 0, which would pass as a two-digit year.
    return dia && mes && ano && d.isValid() ? Data::civil(d) : QDateTime();
}
