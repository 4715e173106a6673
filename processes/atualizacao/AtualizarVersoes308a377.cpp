/*
 * Carries out the upgrade steps 308 to 377: new columns, indexes and tables, further operation
 * codes, a rebuilt item table and a new key for the cash book. The functions at the top describe
 * tables and columns, and the steps apply them through the alterador of their QuadroDoPasso.
 * Columns are added before the UPDATE that fills them. Calls to abrir and fechar are not paired
 * one for one here, so no nesting should be read into them.
 */
#include "BPAtualizarBancoDeDados.h"
#include "ColunasDosItens.h"
#include "QuadroDoPasso.h"

#include "CfopsDosPassos.h"
#include "Tabela.h"

using namespace tipos;

namespace {

using Verificacao = AlteradorDeEsquema::Verificacao;

// The fiscal operation codes of the step run by that stored version, each
// inserted after an opening when `abrindo`.
void inserirCfops(QuadroDoPasso& p, int versao, bool abrindo)
{
    // The Tabela has only a name, since it serves to turn that version's rows into INSERT
    // statements and not to create CFOP. The version is one below the step's number: step 318
    // passes 317.
    Tabela cfop(QStringLiteral("CFOP"));
    for (const QString& insercao : CfopsDosPassos::linhas(cfop, versao).insercoesIniciais()) {
        // The opening is made for each INSERT, not once for the list.
        if (abrindo)
            p.abrir();
        p.executar(insercao);
    }
}

Tabela itemNotaEntrada()
{
    // The layout comes wholly from these three helpers, so a change to them also changes what step
    // 324 rebuilds the table into.
    Tabela t(QStringLiteral("ItemNotaEntrada"));
    colunasDoItemDaNotaEntrada(t);
    indicesDoItemDaNotaEntrada(t);
    estrangeirasDoItemDaNotaEntrada(t);
    return t;
}

Tabela conciliacaoEstoqueSisTubulacao()
{
    Tabela t(QStringLiteral("ConciliacaoEstoqueSisTubulacao"));
    // The key allows one row per company, pipe system and date, and only the difference may be
    // null.
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_SisTubulacao", Byte, NaoNulo)
        .coluna("Dt_Conciliacao", DateTime, NaoNulo)
        .coluna("Qt_Diferenca", Double)
        .chave({"Cd_PessoaUsuaria", "Cd_SisTubulacao", "Dt_Conciliacao"})
        .indice("XIF214ConciliacaoEstoqueSisTubulacao", {"Cd_PessoaUsuaria", "Cd_SisTubulacao"})
        .estrangeira("R_295", {"Cd_PessoaUsuaria", "Cd_SisTubulacao"}, "SisTubulacao");
    return t;
}

Tabela tempRelPagamento1()
{
    Tabela t(QStringLiteral("TempRelPagamento1"));
    // There is no key and no column is marked NaoNulo, so repeated and partly empty rows are
    // accepted.
    t.coluna("Ds_Origem", VarChar(100))
        .coluna("Cd_Pessoa", Long)
        .coluna("Nm_Pessoa", VarChar(100))
        .coluna("Dt_Pagamento", DateTime)
        .coluna("No_ContasAPagar", Long)
        .coluna("Dt_Vencimento", DateTime)
        .coluna("No_Nota", Long)
        .coluna("Id_DocumentoFornecedor", VarChar(50))
        .coluna("Vl_Pagamento", Double);
    return t;
}

Coluna comZero(const char* nome, TipoColuna tipo)
{
    return Coluna{QLatin1String(nome), tipo, true, QStringLiteral("0")};
}

}  // namespace

void BPAtualizarBancoDeDados::AtualizarVersao308()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao308").rodar([](QuadroDoPasso& p) {
        p.abrir();
        // Step 295 adds Dt_Movimento to the coupons and must have run before this index can be
        // built.
        p.alterador().criarIndice(QStringLiteral("CupomFiscal"),
                                  {QStringLiteral("CupomFiscal_11"), {"Cd_PessoaUsuaria", "Dt_Movimento"}});
        p.fechar();
        p.fechar();
    });
}

// An expense's entry date is taken to be its posting date.
void BPAtualizarBancoDeDados::AtualizarVersao312()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao312").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("Despesa"), {{"Dt_Inclusao", DateTime}});
        p.fechar();
        p.abrir();
        // There is no WHERE, so every expense is covered; one with a null Dt_Lancamento gets a
        // null entry date too.
        p.executar(QStringLiteral("UPDATE Despesa\rSET    Dt_Inclusao = Dt_Lancamento\r"));
        p.fechar();
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao317()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao317").rodar([](QuadroDoPasso& p) {
        // Makes the nullable columns Ds_Observacao1 to Ds_Observacao5, so the rows already stored
        // need no values.
        for (int i = 1; i <= 5; ++i)
            p.alterador().adicionarColuna(QStringLiteral("Lmc"),
                                          colunaNula(QStringLiteral("Ds_Observacao%1").arg(i), VarChar(50)));
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao318()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao318").rodar([](QuadroDoPasso& p) {
        inserirCfops(p, 317, false);
        p.fechar();
    });
}

// Invoices stored before the ICMS ST mark read as issued before it was kept
// (0); the defaults serve the rows written later.
void BPAtualizarBancoDeDados::AtualizarVersao321()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao321").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        // The columns come before the UPDATEs that name them. The defaults do not make those
        // UPDATEs needless: whether a nullable column added with a default also fills stored rows
        // depends on the engine, so the zeros are written outright.
        p.cadaUm(
            [&] {
                a.adicionarColuna(QStringLiteral("ItemNotaSaida"), comZero("Vl_IcmsStAnterior", Money));
                a.adicionarColuna(QStringLiteral("ItemNotaSaida"), comZero("Vl_BaseCalculoIcmsStAnterior", Money));
            },
            [&] { a.adicionarColuna(QStringLiteral("NotaSaida"), comZero("Ic_DestacadoIcmsST", Integer)); },
            [&] { p.executar(QStringLiteral("UPDATE NotaSaida\rSET    Ic_DestacadoIcmsST = 0\r")); },
            [&] {
                p.executar(
                    QStringLiteral("UPDATE ItemNotaSaida\rSET    Vl_IcmsStAnterior = "
                                   "0,\r       Vl_BaseCalculoIcmsStAnterior = 0\r"));
            });
    });
}

// The purchase-invoice items rebuilt into their layout, every item kept and
// its five foreign keys added again without checking the stored rows.
void BPAtualizarBancoDeDados::AtualizarVersao324()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao324").rodar([](QuadroDoPasso& p) {
        inserirCfops(p, 323, true);
        p.abrir();
        const QString item = QStringLiteral("ItemNotaEntrada");
        // The five names are handed over before the rebuild starts, while the table still has its
        // old layout.
        p.alterador().exigirEstrangeiras(item,
                                         {"NotEnt_IteNotEnt", "Car_IteNotEnt", "R_194", "R_207", "Pro_IteNotEnt"});
        p.alterador().reconstruir(item, itemNotaEntrada());
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao328()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao328").rodar([](QuadroDoPasso& p) {
        inserirCfops(p, 327, true);
        p.fechar();
    });
}

// The stock reconciliation of each pipe system by date.
void BPAtualizarBancoDeDados::AtualizarVersao331()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao331").rodar([](QuadroDoPasso& p) {
        p.cadaUm([&] { p.alterador().criarTabela(conciliacaoEstoqueSisTubulacao()); });
    });
}

// The expense items' complementary history widened in place, so that every
// stored text survives whole.
void BPAtualizarBancoDeDados::AtualizarVersao354()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao354").rodar([](QuadroDoPasso& p) {
        p.cadaUm([&] {
            p.alterador().alterarTipo(QStringLiteral("ItemDespesa"), QStringLiteral("Nm_HistoricoComplementar"),
                                      VarChar(200));
        });
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao356()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao356").rodar([](QuadroDoPasso& p) {
        // No UPDATE follows, unlike in step 366, so the step gives the stored rows no value for
        // these columns.
        p.adicionarColunas(QStringLiteral("ConsultaCheque"), {{"No_TipoConsulta0", Long}, {"No_TipoConsulta1", Long}});
        p.fechar();
    });
}

// The payment reports' work table.
void BPAtualizarBancoDeDados::AtualizarVersao361()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao361").rodar([](QuadroDoPasso& p) {
        p.cadaUm([&] { p.alterador().criarTabela(tempRelPagamento1()); });
    });
}

// Receipt types stored before ask for no equal value and admit no difference.
void BPAtualizarBancoDeDados::AtualizarVersao366()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao366").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("TipoRecebimento"), {{"Ic_ExigirRecebimentoMesmoValorCompra", Bit},
                                                               {"Vl_AdmitidoDiferencaValorCompraERecebimento", Money}});
        p.abrir();
        // Without these zeros the older receipt types would hold NULL, and in SQL a comparison
        // with NULL is neither true nor false.
        p.executar(
            QStringLiteral("UPDATE TipoRecebimento\rSET    Ic_ExigirRecebimentoMesmoValorCompra = "
                           "0,\r"
                           "       Vl_AdmitidoDiferencaValorCompraERecebimento = 0\r"));
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao373()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao373").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("ItemCupomFiscal"), {{"Vl_AltFinalCupom", Money}});
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao374()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao374").rodar([](QuadroDoPasso& p) {
        // This history column is new, whereas step 377 widens the cash book's existing one to the
        // same 200 characters.
        p.adicionarColunas(QStringLiteral("LanCcBancaria"), {{"Ds_Historico", VarChar(200)}});
        p.fechar();
    });
}

// The general cash book keyed by company and entry number alone, the
// payments by cash joined to it again by those (checked against the stored
// rows), and its history widened in place.
void BPAtualizarBancoDeDados::AtualizarVersao377()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao377").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        const QString caixa = QStringLiteral("LanCaixaGeral");
        const QString pagamento = QStringLiteral("PagamentoPorCaixa");
        // One list serves both as the cash book's new key and as the columns by which payments
        // refer to it, so the two cannot differ in number or order.
        const QStringList chave = {"Cd_PessoaUsuaria", "No_LancamentoCaixaGeral"};
        // Dependencies force the order: the primary key cannot be dropped while R_255 refers to
        // it, and R_255 cannot return until the new key exists. Adding the key fails if two
        // entries share company and number or if either is null. Entry 7 may occur in companies 1
        // and 2, but not twice in company 1.
        p.cadaUm(
            [&] { a.removerEstrangeira(pagamento, QStringLiteral("R_255")); }, [&] { a.removerChavePrimaria(caixa); },
            [&] { a.adicionarChavePrimaria(caixa, chave); },
            [&] {
                // With Verificar, a payment that points to no cash book entry keeps the foreign
                // key from being added.
                a.adicionarEstrangeira(pagamento, {QStringLiteral("R_255"), chave, caixa, {}}, Verificacao::Verificar);
            },
            [&] { a.alterarTipo(caixa, QStringLiteral("Ds_Historico"), VarChar(200)); });
    });
}
