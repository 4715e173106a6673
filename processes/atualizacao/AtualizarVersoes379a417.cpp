/*
 * Applies the upgrade steps 379 to 417: settings and amounts on existing tables, work tables for
 * reports, the cash divergences and the fuel-book notes. Steps that must give stored rows a value
 * mostly go through adicionarComValores, and work tables go through criarTabelaDeTrabalho. The
 * other functions describe permanent tables or build one UPDATE. Steps 403 and 404 belong
 * together, as the second rewrites a text in a row that the first inserts.
 */
#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "Catalogo.h"
#include "DialetoSql.h"
#include "Tabela.h"

using namespace tipos;

namespace {

using Colunas = QuadroDoPasso::Colunas;

// The columns added to a table, then every row stored before given the
// step's values.
void adicionarComValores(QuadroDoPasso& p, const QString& tabela, const Colunas& colunas, const QString& valores)
{
    // The columns must exist before the UPDATE names them. It has no WHERE, so it reaches every
    // row present now, but rows inserted later get nothing from it.
    p.adicionarColunas(tabela, colunas);
    p.abrir();
    // valores enters the SQL as it stands and must be a complete SET list with its own commas, as
    // in step 384: Qt_LitrosReinicioAutomacao = 0, Qt_ReinicioAutomacao = 0. Both arguments are
    // filled in one pass, so a place marker inside valores would not be replaced.
    p.executar(QStringLiteral("UPDATE %1\rSET    %2\r").arg(tabela, valores));
    p.fechar();
}

// A report's work table: no key, every column nullable.
Tabela tabelaDeTrabalho(const char* nome, const Colunas& colunas)
{
    Tabela t{QLatin1String(nome)};
    for (const auto& [coluna, tipo] : colunas) t.coluna(coluna, tipo);
    return t;
}

void criarTabelaDeTrabalho(QuadroDoPasso& p, const char* nome, const Colunas& colunas)
{
    // Callers write the column list in the call itself, so it lives until this function returns.
    // The lambda holds it by reference and must not be kept beyond that.
    p.cadaUm([&] { p.alterador().criarTabela(tabelaDeTrabalho(nome, colunas)); });
}

Tabela tipoDivergenciaCaixa()
{
    Tabela t(QStringLiteral("TipoDivergenciaCaixa"));
    t.coluna("Cd_TipoDivergenciaCaixa", Long, NaoNulo)
        .coluna("Ds_DivergenciaCaixa", VarChar(40))
        .coluna("No_NaturezaDivergencia", Long)
        .chave({"Cd_TipoDivergenciaCaixa"});
    return t;
}

// R_296 would name Caixa by its shift code alone, which is no key of Caixa
// (its key holds the company): no engine can make it, so it is left out.
Tabela divergenciaCaixa()
{
    Tabela t(QStringLiteral("DivergenciaCaixa"));
    // The key allows one row per shift code and kind: shift 12 may have kinds 1 and 4, but not
    // kind 4 twice. The amount and description may be null.
    t.coluna("Cd_Caixa", Long, NaoNulo)
        .coluna("Cd_TipoDivergenciaCaixa", Long, NaoNulo)
        .coluna("Vl_Divergencia", Money)
        .coluna("Ds_Divergencia", VarChar(200))
        .chave({"Cd_Caixa", "Cd_TipoDivergenciaCaixa"})
        .indice("XIF215DivergenciaCaixa", {"Cd_Caixa"})
        .indice("XIF216DivergenciaCaixa", {"Cd_TipoDivergenciaCaixa"})
        .estrangeira("R_297", {"Cd_TipoDivergenciaCaixa"}, "TipoDivergenciaCaixa");
    return t;
}

Tabela parametroLmc()
{
    Tabela t(QStringLiteral("ParametroLmc"));
    // R_298 takes both columns together, so a note is accepted only for a product stored under the
    // same company.
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Ds_Observacao", VarChar(250))
        .chave({"Cd_PessoaUsuaria", "Cd_Produto"})
        .estrangeira("R_298", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto");
    return t;
}

QString textoDoTipo4(const QString& texto)
{
    // The text goes between single quotes unchanged, so it must contain none itself. If kind 4 has
    // no row, nothing is changed.
    return QStringLiteral(
               "UPDATE TipoDivergenciaCaixa\rSET    Ds_DivergenciaCaixa = '%1'\r"
               "WHERE  Cd_TipoDivergenciaCaixa = 4\r")
        .arg(texto);
}

}  // namespace

void BPAtualizarBancoDeDados::AtualizarVersao379()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao379").rodar([](QuadroDoPasso& p) {
        // The step gives the stored companies no value for these two columns.
        p.adicionarColunas(QStringLiteral("EmpresaUsuaria"),
                           {{"No_TipoImpressaoBoleta", Integer}, {"Cd_BancoEmissaoBoleta", Integer}});
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao383()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao383").rodar([](QuadroDoPasso& p) {
        adicionarComValores(p, QStringLiteral("Lmc"), {{"Ds_Precos", VarChar(20)}}, QStringLiteral("Ds_Precos = ''"));
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao384()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao384").rodar([](QuadroDoPasso& p) {
        // Pumps already stored start at zero; in SQL, adding to a NULL counter would leave it
        // NULL.
        adicionarComValores(p, QStringLiteral("Bomba"),
                            {{"Qt_LitrosReinicioAutomacao", Long}, {"Qt_ReinicioAutomacao", Long}},
                            QStringLiteral("Qt_LitrosReinicioAutomacao = 0,\r       Qt_ReinicioAutomacao = 0"));
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao387()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao387").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("ConsultaCheque"), {{"Ic_LiberadoComRestricoes", Bit}});
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao389()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao389").rodar([](QuadroDoPasso& p) {
        // Every stored company gets the same pair, 0.7 and 5. The decimal point is required, as a
        // comma would end the assignment.
        adicionarComValores(
            p, QStringLiteral("EmpresaUsuaria"),
            {{"Tx_MargemTransferenciaEmbalagemMinima", Money}, {"Tx_MargemTransferenciaEmbalagemMaxima", Money}},
            QStringLiteral("Tx_MargemTransferenciaEmbalagemMinima = 0.7,\r"
                           "       Tx_MargemTransferenciaEmbalagemMaxima = 5"));
    });
}

// Every company's daily closing posts the lost defaults (true, stored 1).
void BPAtualizarBancoDeDados::AtualizarVersao395()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao395").rodar([](QuadroDoPasso& p) {
        // The literal for true comes from DialetoSql instead of being typed into the SQL, as
        // engines differ in how they write it.
        adicionarComValores(
            p, QStringLiteral("EmpresaUsuaria"), {{"Ic_LancarInadiplenciaPerdidaNoFechamentoDiario", Bit}},
            QStringLiteral("Ic_LancarInadiplenciaPerdidaNoFechamentoDiario = %1").arg(DialetoSql::boolean(true)));
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao398()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao398").rodar([](QuadroDoPasso& p) {
        criarTabelaDeTrabalho(p, "TempRelRecebimento4",
                              {{"Nm_GrupoRecebimento", VarChar(40)},
                               {"Nm_TipoRecebimento", VarChar(40)},
                               {"Vl_SomaGrupo", Money},
                               {"Vl_SomaTipo", Money},
                               {"Vl_VendaTotal", Money},
                               {"Tx_ParticipacaoDaFormaNoGrupo", Money},
                               {"Tx_ParticipacaoDaFormaNaVenda", Money},
                               {"Tx_ParticipacaoDoGrupoNaVenda", Money}});
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao401()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao401").rodar([](QuadroDoPasso& p) {
        // Cd_Grupo is text while Cd_Item is a number, so ordering by group code follows text
        // order, with 10 before 2.
        criarTabelaDeTrabalho(p, "TempRelCaixa14",
                              {{"Label1", VarChar(80)},
                               {"Label2", VarChar(80)},
                               {"Label3", VarChar(80)},
                               {"Label4", VarChar(80)},
                               {"Cd_Grupo", VarChar(5)},
                               {"Nm_Grupo", VarChar(80)},
                               {"Cd_Item", Long},
                               {"Nm_Item", VarChar(80)},
                               {"Valor1", Money},
                               {"Valor2", Money},
                               {"Valor3", Money}});
    });
}

// The cash divergences and their five kinds, the catalogue's rows with the
// text type 4 had until the next step.
void BPAtualizarBancoDeDados::AtualizarVersao403()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao403").rodar([](QuadroDoPasso& p) {
        p.abrir();
        AlteradorDeEsquema& a = p.alterador();
        // The kinds are created first because R_297 in DivergenciaCaixa refers to their key.
        a.criarTabela(tipoDivergenciaCaixa());
        a.criarTabela(divergenciaCaixa());
        // The catalogue must hold this table, since the rows to insert are taken from there.
        const Tabela* tipos = Catalogo::padrao().achar(QStringLiteral("TipoDivergenciaCaixa"));
        for (const QString& insercao : tipos->insercoesIniciais()) p.executar(insercao);
        // This has to follow the inserts, as it changes a row they create. It replaces the
        // catalogue's wording for kind 4.
        p.executar(textoDoTipo4(QStringLiteral("CONTAS RECEBIDA SEM BAIXA")));
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao404()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao404").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("Caixa"), {{"Vl_OutrosDebitos", Money}, {"Vl_OutrosCreditos", Money}});
        // The first statement needs the two columns just added, and the second finds its row only
        // after step 403. The new wording differs by one letter: RECEBIDAS for RECEBIDA.
        p.executarCadaUm({QStringLiteral("UPDATE Caixa\rSET    Vl_OutrosDebitos = 0,\r       Vl_OutrosCreditos = 0\r"),
                          textoDoTipo4(QStringLiteral("CONTAS RECEBIDAS SEM BAIXA"))});
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao415()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao415").rodar([](QuadroDoPasso& p) {
        // Nothing makes No_Lancamento unique here, so one entry may appear under several groups.
        criarTabelaDeTrabalho(p, "TempContaAReceber10",
                              {{"No_Grupo", Long},
                               {"Nm_Grupo", VarChar(200)},
                               {"No_Lancamento", Long},
                               {"Label1", VarChar(100)},
                               {"Ds_Lancamento", VarChar(200)},
                               {"Vl_Lancamento", Money}});
    });
}

// A standing fuel-book note per company and product.
void BPAtualizarBancoDeDados::AtualizarVersao417()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao417").rodar([](QuadroDoPasso& p) {
        // Produto must already have a key on company and product for R_298 to refer to.
        p.cadaUm([&] { p.alterador().criarTabela(parametroLmc()); });
    });
}
