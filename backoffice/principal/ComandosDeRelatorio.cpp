/*
 * Runs one report command from question to call: the row's question fills a fresh set of answers,
 * and the report is called only if that question returned true. The relatorio template passes the
 * call's arguments through entregar to a single process-wide observer before the report member
 * runs. An exception from either step ends up in executar's handler.
 */
#include "ComandosDeRelatorio.h"

#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "DTPicker.h"
#include "Data.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "ModuleVarnelo.h"
#include "PeriodoDiaMesAno.h"

namespace {

const QString Janela = QStringLiteral("Principal");

ComandosDeRelatorio::Observador& observadorAtual()
{
    // Built on first use, so it does not depend on the initialisation order of other statics;
    // starts empty, which entregar takes as nobody watching.
    static ComandosDeRelatorio::Observador observador;
    return observador;
}

}  // namespace

ComandosDeRelatorio::ComandosDeRelatorio(QWidget& janela) : m_janela(janela) {}

// The shared connection is closed under the handler's label at the end,
// whatever happened.
void ComandosDeRelatorio::executar(const Linha& linha)
{
    const QString procedimento = QLatin1String(linha.controle) + QStringLiteral("_Click");
    try {
        Respostas respostas;
        if (linha.pergunta(*this, linha.limitesDoDia, respostas))
            linha.chamada(ModuleVarnelo::ObBOSistema(), respostas);
    } catch (...) {
        // Skips only the log entry; the connection is still closed below.
        if (linha.relatarTelaDescarregada || Erro::atual().numero() != ErroEdicao::TelaDescarregada)
            ModuleVarnelo::gravador().relatarNaJanela(Janela, procedimento);
    }
    semPropagarFalha(
        [&] { ModuleVarnelo::ObBOSistema().FecharConexao(Janela + QLatin1Char('.') + procedimento); });
}

bool ComandosDeRelatorio::pedirDias(bool avisar, bool limitesDoDia, Respostas& r)
{
    PeriodoDiaMesAno periodo(&m_janela);
    periodo.MostrarModal();
    // A cancel leaves r untouched.
    if (periodo.Fl_Cancelado) {
        if (avisar)
            CaixaMensagem::atual().mostrar(QStringLiteral("Relatório Cancelado pelo usuário"),
                                           QStringLiteral("Cancelado"), vbOKOnly, vbInformation);
        return false;
    }
    r.Dt_Inicial = Data::semHora(periodo.Dt_Inicial()->Value());
    r.Dt_Final = Data::semHora(periodo.Dt_Final()->Value());
    // Adds 86399 seconds: a last day of 10/03 00:00 becomes 10/03 23:59:59, so rows timed during
    // that day fall inside the period.
    if (limitesDoDia)
        r.Dt_Final = r.Dt_Final.addSecs(24 * 60 * 60 - 1);
    return true;
}

bool ComandosDeRelatorio::periodo(ComandosDeRelatorio& comandos, bool limitesDoDia, Respostas& r)
{
    return comandos.pedirDias(true, limitesDoDia, r);
}

// The call goes ahead with the answers at their defaults: null dates, zeros and false.
bool ComandosDeRelatorio::nenhuma(ComandosDeRelatorio&, bool, Respostas&)
{
    return true;
}

ComandosDeRelatorio::Observador ComandosDeRelatorio::observar(Observador observador)
{
    // Handing back the previous observer lets the caller reinstall it afterwards; an empty one
    // turns observation off.
    return std::exchange(observadorAtual(), std::move(observador));
}

void ComandosDeRelatorio::entregar(const QVariantList& argumentos)
{
    if (observadorAtual())
        observadorAtual()(argumentos);
}
