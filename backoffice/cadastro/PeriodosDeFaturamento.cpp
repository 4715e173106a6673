/*
 * Keeps the billing period grid consistent by reacting to each change of a number box. A change
 * reaches reagir, which sends ends to reagirAoFim and the other columns to reagirAoDia. Both show
 * the day's word, but an end is also checked and then either closes the periods after it or opens
 * them and fills the next start. The reactions set box texts themselves, so they run nested inside
 * one another. m_modo is the state they share: it holds them back while a record is copied in and
 * keeps them from altering its values afterwards.
 */
#include "PeriodosDeFaturamento.h"

#include "CaixaMensagem.h"
#include "Formulario.h"
#include "ModuleVarnelo.h"
#include "TextBox.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace {

constexpr int Semanal = 1;
constexpr int Mensal = 2;

// Indexed by Coluna, so the order has to stay that of the enum; the texts are also part of the box
// names.
const char* const NomesDasColunas[] = {"De", "A", "Fechamento", "Pagamento"};

// Days are written the pt-BR way ("1,5"), without thousands.
QLocale brasil()
{
    // In pt-BR the dot separates thousands, so with separators rejected "1.000" is no number at
    // all, and "1,5" is one and a half.
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}

// The text as a number; none for any other text.
std::optional<double> numeroDe(const QString& texto)
{
    bool ok = false;
    const double valor = brasil().toDouble(texto.trimmed(), &ok);
    return ok ? std::optional<double>(valor) : std::nullopt;
}

// A failing step of a reaction is passed over, unlogged.
template <class F> void passo(F f)
{
    // Each step is wrapped on its own, so that one failing does not keep the next from running.
    try {
        f();
    } catch (...) {
    }
}

}  // namespace

PeriodosDeFaturamento::PeriodosDeFaturamento(Formulario& tela, std::function<int()> tipoDeFaturamento)
    : m_tipo(std::move(tipoDeFaturamento))
{
    for (int c = 0; c < Colunas; ++c) {
        for (int n = 1; n <= Periodos; ++n) {
            const auto coluna = static_cast<Coluna>(c);
            // The screen must have built all forty boxes by now, since the pointers are kept and
            // later used without a check.
            TextBox* caixa = tela.controle<TextBox>(nome(coluna, n).toLatin1().constData());
            m_numeros[c][n - 1] = caixa;
            m_palavras[c][n - 1] = tela.controle<TextBox>(nome(coluna, n, true).toLatin1().constData());
            // The connection ends with the screen, not with this object, and the lambda holds its
            // address: the object must stay in place, neither moved nor destroyed, while the boxes
            // can still change.
            QObject::connect(caixa, &QLineEdit::textChanged, &tela, [this, coluna, n] { reagir(coluna, n); });
        }
    }
}

// For example, Fechamento with period 2 gives "Qt_Fechamento2", and "Nm_Fechamento2" for the word.
QString PeriodosDeFaturamento::nome(Coluna coluna, int periodo, bool palavra)
{
    return QStringLiteral("%1_%2%3")
        .arg(palavra ? QLatin1String("Nm") : QLatin1String("Qt"), QLatin1String(NomesDasColunas[coluna]))
        .arg(periodo);
}

// The ends must run from period 1 upwards. With monthly ends 10, 20 and 31, the first two unlock
// what follows them and the third then locks periods 4 and 5, whose empty ends change no lock. In
// the opposite order the earlier ends would unlock them again.
void PeriodosDeFaturamento::reagirATodos()
{
    for (int c = 0; c < Colunas; ++c)
        for (int n = 1; n <= Periodos; ++n)
            reagir(static_cast<Coluna>(c), n);
}

void PeriodosDeFaturamento::iniciarCopia()
{
    m_modo = Modo::Retida;
}

void PeriodosDeFaturamento::terminarCopia()
{
    m_modo = Modo::Silenciosa;
    reagirATodos();
    m_modo = Modo::Normal;
}

void PeriodosDeFaturamento::reagir(Coluna coluna, int periodo)
{
    // The change is dropped, not queued; terminarCopia goes through the whole grid anyway.
    if (m_modo == Modo::Retida)
        return;
    if (coluna == A)
        reagirAoFim(periodo);
    else
        reagirAoDia(coluna, periodo);
}

// Emptying the box runs its reaction again, for the empty text.
void PeriodosDeFaturamento::reagirAoDia(Coluna coluna, int periodo)
{
    const QString texto = numero(coluna, periodo).Text();
    if (texto == QLatin1String("0")) {
        passo([&] { numero(coluna, periodo).setText(QString()); });
        return;
    }
    if (texto.isEmpty()) {
        passo([&] { palavra(coluna, periodo).setText(QString()); });
        return;
    }
    if (const auto dia = numeroDe(texto))
        passo([&] { mostrarPalavra(coluna, periodo, *dia); });
}

void PeriodosDeFaturamento::reagirAoFim(int periodo)
{
    const QString texto = numero(A, periodo).Text();
    if (texto == QLatin1String("0")) {
        passo([&] { numero(A, periodo).setText(QString()); });
        return;
    }
    if (texto.isEmpty()) {
        passo([&] { palavra(A, periodo).setText(QString()); });
        return;
    }
    // Asked only now, so a "0" or an empty end is dealt with under any billing type.
    const int tipo = m_tipo();
    if (tipo != Semanal && tipo != Mensal)
        return;
    // A text that is no number is refused here too, so the check below matters only in the silent
    // mode, where nothing is refused.
    if (recusarFim(periodo, texto))
        return;
    const auto dia = numeroDe(texto);
    if (!dia)
        return;
    passo([&] { mostrarPalavra(A, periodo, *dia); });
    // The last period has nothing after it, and stopping here keeps periodo + 1 within the grid.
    if (periodo == Periodos)
        return;
    const int ultimo = tipo == Semanal ? 7 : 31;
    passo([&] {
        // Runs at every keystroke: typing 15 in a monthly end first gives the next start 2, for
        // the "1", and then 16.
        if (*dia == ultimo && !numero(A, periodo).Locked())
            fecharSeguintes(periodo);
        else
            abrirSeguintes(periodo);
    });
}

// An end past the week or month, or one before the start of a weekly
// period: told, and the end emptied. True when refused. A record shown
// keeps its own end, whatever it is.
bool PeriodosDeFaturamento::recusarFim(int periodo, const QString& texto)
{
    if (m_modo == Modo::Silenciosa)
        return false;
    const bool semanal = m_tipo() == Semanal;
    const auto dia = numeroDe(texto);
    QString mensagem;
    if (!dia || *dia > (semanal ? 7 : 31))
        mensagem = QStringLiteral("Foi digitado como data final, uma data inválida. Voce deve digitar um numero entre ")
                   + numero(De, periodo).Text() + (semanal ? QStringLiteral(" e 7") : QStringLiteral(" e 31"));
    else if (semanal && texto < numero(De, periodo).Text())
        mensagem = QStringLiteral("Foi digitado como data final, uma data menor que a data inicial. Corrija");
    if (mensagem.isEmpty())
        return false;
    passo([&] { numero(A, periodo).setFocus(); });
    passo([&] { CaixaMensagem::atual().mostrar(mensagem, QStringLiteral("Atenção"), vbOKOnly, vbExclamation); });
    // Emptying comes after the message, so the refused text is still in its box while the user
    // reads; the nested reaction then clears the word.
    passo([&] { numero(A, periodo).setText(QString()); });
    return true;
}

// The word of the whole day nearest, halves to the even one; none for a day
// without a name.
void PeriodosDeFaturamento::mostrarPalavra(Coluna coluna, int periodo, double dia)
{
    const int tipo = m_tipo();
    if (tipo != Semanal && tipo != Mensal)
        return;
    // With the default rounding, 2,5 gives day 2 and 3,5 gives day 4.
    const double inteiro = std::nearbyint(dia);
    // The limit keeps the cast within int32_t; anything larger counts as day 0.
    const auto n = std::abs(inteiro) < 1000 ? static_cast<int32_t>(inteiro) : 0;
    const QString texto = tipo == Semanal ? ModuleVarnelo::NomeDiaDaSemana(n) : ModuleVarnelo::NomeDiaDoMes(n);
    palavra(coluna, periodo).setText(texto.toUpper());
}

// Weekly after period 1 the closing days go too; otherwise they stay.
void PeriodosDeFaturamento::fecharSeguintes(int periodo)
{
    // A weekly end of 7 in period 2 empties the ends, starts and payment days of periods 3 to 5
    // but leaves their closing days.
    QList<Coluna> esvaziadas{A, De, Pagamento};
    if (periodo == 1 && m_tipo() == Semanal)
        esvaziadas << Fechamento;
    for (const Coluna c : esvaziadas)
        for (int n = periodo + 1; n <= Periodos; ++n)
            passo([&] { esvaziar(numero(c, n)); });
    for (const Coluna c : {A, Pagamento})
        for (int n = periodo + 1; n <= Periodos; ++n)
            passo([&] { numero(c, n).setLocked(true); });
}

void PeriodosDeFaturamento::abrirSeguintes(int periodo)
{
    for (const Coluna c : {A, Pagamento})
        for (int n = periodo + 1; n <= Periodos; ++n)
            passo([&] { numero(c, n).setLocked(false); });
    // The locks above follow the record's ends, but its starts stay as they were stored.
    if (m_modo == Modo::Silenciosa)
        return;
    passo([&] {
        // Setting the start sets off its own reaction, which writes the word beside it.
        const double seguinte = *numeroDe(numero(A, periodo).Text()) + 1;
        numero(De, periodo + 1).setText(brasil().toString(seguinte, 'g', 15));
    });
}

// A record being shown keeps its own values.
void PeriodosDeFaturamento::esvaziar(TextBox& caixa)
{
    if (m_modo != Modo::Silenciosa)
        caixa.setText(QString());
}
