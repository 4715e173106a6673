#include "BPAtualizarBancoDeDados.h"
#include "OperacoesDeEsquema.h"

#include "BOFecDiario.h"
#include "BOSistema.h"
#include "BOEmpresaUsuaria.h"
#include "Data.h"
#include "Erro.h"
#include "Tabela.h"
#include "VOEmpresaUsuaria.h"
#include "VOFecDiario.h"

using namespace tipos;

namespace {

struct ColunaNova {
    const char* nome;
    TipoColuna tipo;
};

// The columns added to one table as one change: a failure of any leaves the
// step's transaction to undo the others.
OperacaoDoPasso colunas(const char* tabela, const QList<ColunaNova>& novas)
{
    return [=](QuadroDoPasso& p) {
        for (const ColunaNova& c : novas)
            p.alterador().adicionarColuna(QLatin1String(tabela), colunaNula(QLatin1String(c.nome), c.tipo));
    };
}

Tabela automacaoBomba()
{
    Tabela t(QStringLiteral("AutomacaoBomba"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_ModeloAutomacaoBombas", Integer)
        .coluna("No_CompativelPreset", Long)
        .coluna("No_ModoEncontrarQuantidade", Long)
        .coluna("No_PortaAutomacao", Long)
        .coluna("Qt_AbastecimentosPerdidos", Long)
        .coluna("Qt_TempoVerificarAbastecimentosPerdidos", Long)
        .coluna("Nm_ComputadorAutomacao", VarChar(30))
        .coluna("No_ContadorAutomacaoBombas", Long)
        .chave({"Cd_PessoaUsuaria"});
    return t;
}

}  // namespace

// A type and a rate for each of the printer's sixteen tax slots, in pairs.
void BPAtualizarBancoDeDados::AtualizarVersao158()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao158").rodar([](QuadroDoPasso& p) {
        p.abrir();
        for (int slot = 1; slot <= 16; ++slot) {
            const QString numero = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
            p.alterador().adicionarColuna(QStringLiteral("ECF"), colunaNula(QStringLiteral("Tp_T") + numero, Byte));
            p.alterador().adicionarColuna(QStringLiteral("ECF"), colunaNula(QStringLiteral("Al_T") + numero, Money));
        }
        p.fechar();
    });
}

// Twelve settings of the user company dropped with their values; typing the
// payables of a purchase invoice and an expense's counterpart made a choice.
void BPAtualizarBancoDeDados::AtualizarVersao160()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao160").rodar([](QuadroDoPasso& p) {
        emSequencia(p, {
                           [](QuadroDoPasso& q) {
                               q.alterador().removerColunas(
                                   QStringLiteral("EmpresaUsuaria"),
                                   {"Qt_DiasApNota", "Dt_UltimoDiaApNota", "No_MaxPagLF", "Qt_MaxConVenXCFEmitido",
                                    "Tp_ConRecFatCar", "Tp_ConRecFatBal", "Tp_ConRecFatBan", "Dt_InicialLmc",
                                    "Dt_UltimaVerificacaoConsistenciaDosDados", "Dt_UltimoDiaEnvioEMailCliente",
                                    "Qt_TamCodBarrasCracha", "Qt_MaximoPermitidoParaBancoHoras"});
                           },
                           colunas("EmpresaUsuaria", {{"Ic_ExigirDigitacaoContasAPagarNotaEntrada", Bit},
                                                      {"Ic_ExigirDigitacaoContrapartidaDespesa", Bit}}),
                       });
    });
}

// The pump automation's settings per company, empty; the tax substitution's
// flags and former amounts.
void BPAtualizarBancoDeDados::AtualizarVersao162()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao162").rodar([](QuadroDoPasso& p) {
        const QList<ColunaNova> anteriores{{"Vl_IcmsStAnterior", Money}, {"Vl_BaseCalculoIcmsStAnterior", Money}};
        emSequencia(p, {
                           criarTabela(automacaoBomba()),
                           estrangeira("AutomacaoBomba", "R_257", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
                           coluna("NaturezaProduto", "Ic_DestacarIcmsST", Bit),
                           colunas("ItemNotaEntrada", anteriores),
                           colunas("Produto", {{"Tx_IcmsStAnterior", Money}, {"Vl_BaseCalculoIcmsStAnterior", Money}}),
                           colunas("NotaSaida", anteriores),
                           coluna("Cliente", "Ic_DestacarIcmsST", Bit),
                       });
    });
}

// The stock card of the program's user company recomputed from 2005 on by
// the day closing, with its own window; its failure ends the step with the
// text it gave.
void BPAtualizarBancoDeDados::AtualizarVersao164()
{
    QuadroDoPasso p(*m_sistema, "AtualizarVersao164");
    p.rodar([this](QuadroDoPasso& q) {
        BOFecDiario fecDiario;
        fecDiario.setObBOSistema(m_sistema);
        fecDiario.ObVO().Cd_PessoaUsuaria = m_sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        QString Ds_Resultado;
        if (!fecDiario.VerificarTodosProdutosVendidosEAtualizarEstoque(Data::civil(QDate(2005, 1, 1)), Ds_Resultado))
            throw Erro(ErroNumero::RegraDeNegocio, Ds_Resultado, QStringLiteral("BPAtualizarBancoDeDados.AtualizarVersao164"));
        q.fechar();
    });
}

// The odometer of the pumps, and whether a customer's sale asks for it:
// not asked of any customer there.
void BPAtualizarBancoDeDados::AtualizarVersao169()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao169").rodar([](QuadroDoPasso& p) {
        emSequencia(p, {
                           coluna("Bomba", "No_Hodometro", Long),
                           coluna("Cliente", "Ic_ExigirHodometroNaVenda", Bit),
                           comando(QStringLiteral("UPDATE Cliente SET Ic_ExigirHodometroNaVenda = 0\r")),
                       });
    });
}

// The dispensing's odometer.
void BPAtualizarBancoDeDados::AtualizarVersao170()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao170").rodar([](QuadroDoPasso& p) {
        p.abrir();
        p.alterador().adicionarColuna(QStringLiteral("Abastecimento"), colunaNula(QStringLiteral("No_Hodometro"), Long));
        p.fechar();
    });
}
