/*
 * Tests the members of DALFecDiario that work on a single row, and how its query members fail,
 * against a real database. The fixture hands out the access object's own record, so a test fills
 * that record, calls a member and then reads the result from the same reference. Key errors,
 * missing rows and a closed connection are run from tables of cases, where each entry pairs a call
 * with the error it must give. The expected error source names the member, so labels in these
 * tables are part of what is tested.
 */
#include "CuponsDeTeste.h"

#include "DALFecDiario.h"

#include <functional>

namespace {

using teste::data;
using teste::erroDe;
using teste::reais;

class DALFecDiarioRegistroTest : public teste::CuponsNoBanco<DALFecDiario> {
protected:
    // Default() runs first so that nothing from an earlier step stays in the record; company and
    // day, the row's key, are then set. The reference is to the record inside dal, so a later call
    // resets the same object an earlier caller still holds.
    VOFecDiario& registro(int32_t empresa, const QDateTime& dia)
    {
        VOFecDiario& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.Dt_FecDiario = dia;
        return vo;
    }
    int linhas() { return contar(QStringLiteral("FecDiario")); }
};

// A closing's report runs long, with accents and CR LF: it comes back whole.
TEST_F(DALFecDiarioRegistroTest, LinhaIncluidaLidaAlteradaEExcluida)
{
    QString relatorio;
    // The loop overshoots and truncate() cuts back, so the text is exactly 40000 characters and
    // may stop in the middle of a line. The count is in QChars, not bytes, so the accented letters
    // do not change it.
    while (relatorio.size() < 40000)
        relatorio += QStringLiteral("Diferença de: 1.234,56 no primeiro cupom do dia (142) da impressora 1.\r\n");
    relatorio.truncate(40000);

    // vo stays bound to the record of dal for the whole test: after each Consultar() below it
    // shows what was read, with no new assignment.
    VOFecDiario& vo = registro(1, data(5));
    // Four decimals and, on the next line, a negative amount: a column or conversion that rounds
    // to cents would return 12.35 here.
    vo.Vl_JurosRec = reais("12.3456");
    vo.Vl_SalAntCupom = reais("-150");
    vo.Ds_Resultado = relatorio;
    dal.Incluir();

    // Resetting before the read matters: without it the comparisons would pass on values left over
    // from the insert, even if Consultar() copied nothing.
    registro(1, data(5));
    dal.Consultar();
    EXPECT_EQ(vo.Ds_Resultado.size(), 40000);
    EXPECT_EQ(vo.Ds_Resultado, relatorio);
    EXPECT_EQ(vo.Vl_JurosRec, reais("12.3456"));
    EXPECT_EQ(vo.Vl_SalAntCupom, reais("-150"));

    // Two fields change and Vl_JurosRec does not; it is checked again after the reread, so an
    // update that loses the other columns is caught.
    vo.Vl_CupomDig = reais("7.5");
    vo.Ds_Resultado = QStringLiteral("ok");
    dal.Alterar();
    registro(1, data(5));
    dal.Consultar();
    EXPECT_EQ(vo.Vl_CupomDig, reais("7.5"));
    EXPECT_EQ(vo.Ds_Resultado, QStringLiteral("ok"));
    EXPECT_EQ(vo.Vl_JurosRec, reais("12.3456"));

    // The key is still in the record from the last registro(), so the delete needs no new setup.
    dal.Excluir();
    EXPECT_EQ(linhas(), 0);
}

// Every row member against a missing key or a missing row: the error, its
// text and chain, and whether the record was reset first.
TEST_F(DALFecDiarioRegistroTest, ChaveOuLinhaAusente)
{
    registro(1, data(6));
    dal.Incluir();  // another day's row, never touched

    using Membro = std::function<void(DALFecDiario&)>;
    // The name is used twice: in the trace message and to build the error source expected from the
    // call.
    struct Chamada {
        const char* nome;
        Membro chamar;
    };
    // The suffixes F and V stand for the false or true passed to the member; Excluir is called
    // without an argument.
    const Chamada consultarF{"Consultar", [](DALFecDiario& d) { d.Consultar(false); }};
    const Chamada consultarV{"Consultar", [](DALFecDiario& d) { d.Consultar(true); }};
    const Chamada alterarF{"Alterar", [](DALFecDiario& d) { d.Alterar(false); }};
    const Chamada alterarV{"Alterar", [](DALFecDiario& d) { d.Alterar(true); }};
    const Chamada excluir{"Excluir", [](DALFecDiario& d) { d.Excluir(); }};

    const QString semChave = QStringLiteral("Nao informado identificador do registro (chave, codigo ou PK ...)");
    const QString semLinha = QStringLiteral("Registro nao encontrado(FecDiario)");
    struct Caso {
        const char* chave;
        int32_t empresa;
        QDateTime dia;
        Chamada chamada;
        int32_t numero;  // 0: no error
        // True when the call must leave the record at its defaults, false when the caller's values
        // must survive the error.
        bool restaurado;
    };
    // Day zero of the date type, 30 December 1899 at midnight: a record holding it counts as
    // having no date, just as company 0 counts as having no company.
    const QDateTime zero = Data::civil(QDate(1899, 12, 30), QTime(0, 0));
    // The flag works in opposite directions: Consultar(true) resets the record and
    // Consultar(false) keeps it, while Alterar(false) resets and Alterar(true) keeps. Excluir
    // resets it when the key is missing, but a missing row is no error for it and leaves the
    // record alone.
    const Caso casos[] = {
        {"company 0", 0, data(5), consultarF, ErroNumero::ChaveNaoInformada, false},
        {"company 0", 0, data(5), consultarV, ErroNumero::ChaveNaoInformada, true},
        {"company 0", 0, data(5), alterarF, ErroNumero::ChaveNaoInformada, true},
        {"company 0", 0, data(5), alterarV, ErroNumero::ChaveNaoInformada, false},
        {"company 0", 0, data(5), excluir, ErroNumero::ChaveNaoInformada, true},
        {"zero date", 1, zero, consultarF, ErroNumero::ChaveNaoInformada, false},
        {"zero date", 1, zero, consultarV, ErroNumero::ChaveNaoInformada, true},
        {"zero date", 1, zero, alterarF, ErroNumero::ChaveNaoInformada, true},
        {"zero date", 1, zero, alterarV, ErroNumero::ChaveNaoInformada, false},
        {"zero date", 1, zero, excluir, ErroNumero::ChaveNaoInformada, true},
        {"missing row", 1, data(5), consultarF, ErroNumero::RegistroNaoEncontrado, false},
        {"missing row", 1, data(5), consultarV, ErroNumero::RegistroNaoEncontrado, true},
        {"missing row", 1, data(5), alterarF, ErroNumero::RegistroNaoEncontrado, true},
        {"missing row", 1, data(5), alterarV, ErroNumero::RegistroNaoEncontrado, false},
        {"missing row", 1, data(5), excluir, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.chave << " x " << c.chamada.nome);
        VOFecDiario& vo = registro(c.empresa, c.dia);
        // Both values differ from the defaults, so a reset record and an untouched one can be told
        // apart after the call.
        vo.Vl_JurosRec = reais("5");
        vo.Ds_Resultado = QStringLiteral("do chamador");
        if (c.numero == 0) {
            EXPECT_EQ(teste::numeroDoErro([&] { c.chamada.chamar(dal); }), 0);
        } else {
            const Erro e = erroDe([&] { c.chamada.chamar(dal); });
            EXPECT_EQ(e.numero(), c.numero);
            EXPECT_EQ(e.descricao(), c.numero == ErroNumero::ChaveNaoInformada ? semChave : semLinha);
            // The member must appear twice in the source and also close it. For Excluir the source
            // has to end in " -> DALFecDiario.Excluir", with one more mention before that.
            const QString membro = QStringLiteral("DALFecDiario.") + QLatin1String(c.chamada.nome);
            EXPECT_EQ(e.fonte().count(membro), 2) << e.fonte().toStdString();
            EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> ") + membro)) << e.fonte().toStdString();
        }
        // The reference still points at the record of dal, so it shows what the failed call did to
        // it.
        EXPECT_EQ(vo.Vl_JurosRec, c.restaurado ? Currency() : reais("5"));
        EXPECT_EQ(vo.Ds_Resultado, c.restaurado ? QString() : QStringLiteral("do chamador"));
        // The row of day 6 must remain the single one: a delete that ignored part of the key would
        // bring the count to 0, a stray insert to 2.
        EXPECT_EQ(linhas(), 1);
    }

    // A save goes on to Incluir with the record Alterar(True) left whole.
    VOFecDiario& vo = registro(1, data(5));
    vo.Vl_CobDig = reais("33");
    // The update fails for want of a row but keeps 33 in the record, so the Incluir() that follows
    // stores that amount and the reread finds it.
    EXPECT_EQ(teste::numeroDoErro([&] { dal.Alterar(true); }), ErroNumero::RegistroNaoEncontrado);
    dal.Incluir();
    registro(1, data(5));
    dal.Consultar();
    EXPECT_EQ(vo.Vl_CobDig, reais("33"));
    EXPECT_FALSE(dal.temCampoSequencial());
    EXPECT_TRUE(dal.nomeCamposSequencial().isEmpty());
}

// A Null report leaves the record's text as it was and copies the rest.
TEST_F(DALFecDiarioRegistroTest, ResultadoNuloNaoApagaOTexto)
{
    // The insert names no Ds_Resultado, which leaves the report Null while Vl_PagCob holds 9.
    executar(QStringLiteral("INSERT INTO FecDiario (Cd_PessoaUsuaria, Dt_FecDiario, Vl_PagCob) VALUES (1, %1, 9)")
                 .arg(teste::dia(5)));
    VOFecDiario& vo = registro(1, data(5));
    // This has to come after registro(), which would wipe it.
    vo.Ds_Resultado = QStringLiteral("antes");
    dal.Consultar();
    EXPECT_EQ(vo.Ds_Resultado, QStringLiteral("antes"));
    EXPECT_EQ(vo.Vl_PagCob, reais("9"));
}

}  // namespace

namespace {

// Every query member on a closed connection: the provider's error, the
// source extended by the member's label, the connection still closed.
TEST_F(DALFecDiarioRegistroTest, ConexaoFechadaFalhaComORotuloDoMembro)
{
    registro(1, data(5));
    const QDateTime d = data(5);
    // Shared by reference with the lambdas that take a text; the loop checks after each failure
    // that nothing was appended to it.
    QString texto = QStringLiteral("do chamador");
    using Chamar = std::function<void(DALFecDiario&)>;
    // The first entry is the label expected in the error source, which is not always the method's
    // name: RsSomaDeCupomEItens and rsCupomFiscalSemItem both report RsVerificarSomaDeCupomEItens.
    // Correcting a spelling here without changing the member breaks the match.
    const std::pair<const char*, Chamar> membros[] = {
        {"RsVerificarSomaDeCupomEItens", [&](DALFecDiario& f) { f.RsSomaDeCupomEItens(d); }},
        {"RsVerificarSomaDeCupomEItens", [&](DALFecDiario& f) { f.rsCupomFiscalSemItem(d); }},
        {"VerificarItemNotaSaidaSemCardex", [&](DALFecDiario& f) { f.RsItemNotaSaidaSemCardex(d); }},
        {"VerificarItemNotaEntradaSemCardex", [&](DALFecDiario& f) { f.RsItemNotaEntradaSemCardex(d); }},
        {"VerificarItemCupomFiscalSemCardex", [&](DALFecDiario& f) { f.RsItemCupomFiscalSemCardex(d); }},
        {"RsCardexSemVenda", [&](DALFecDiario& f) { f.RsCardexSemVenda(1); }},
        {"RsBicos", [&](DALFecDiario& f) { f.RsBicos(); }},
        {"VerificarProdutosVendidos", [&](DALFecDiario& f) { f.Rs_ProdutosVendidos(d, texto); }},
        {"VerificarProdutosVendidos", [&](DALFecDiario& f) { f.Rs_TodosProdutosVendidosAPartirDaData(d, texto); }},
        {"VerificarBaixaAbastecimentoDuplicidade", [&](DALFecDiario& f) { f.Rs_BaixaAbastecimentoDuplicidade(d, texto); }},
        {"VerificarItemCupomFiscalCombustivelSemAbastecimentoCorrespondente",
         [&](DALFecDiario& f) { f.Rs_ItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(texto); }},
        {"VerificarSequenciaDeVendasComGtEcf", [&](DALFecDiario& f) { f.VerificarSequenciaDeVendasComGtEcf(d, texto); }},
        {"Rs_SomaVendasCFAgrupadosPorECF", [&](DALFecDiario& f) { f.Rs_SomaVendasCFAgrupadosPorECF(); }},
        {"Rs_RecebimentosETroco", [&](DALFecDiario& f) { f.Rs_RecebimentosETroco(d, texto); }},
        {"Rs_RecebimentoSemCupom", [&](DALFecDiario& f) { f.Rs_RecebimentoSemCupom(d, texto); }},
        {"Rs_SomaDeRecebimentoPorCupom", [&](DALFecDiario& f) { f.Rs_SomaDeRecebimentoPorCupom(d, texto); }},
        {"Rs_QuantidadeBaixaEAbastecimento", [&](DALFecDiario& f) { f.Rs_QuantidadeBaixaEAbastecimento(d, texto); }},
        {"Rs_TodasEntradasForamConcluidas", [&](DALFecDiario& f) { f.Rs_TodasEntradasForamConcluidas(d, texto); }},
        {"Rs_CaixaNaoFechado", [&](DALFecDiario& f) { f.Rs_CaixaNaoFechado(d, texto); }},
        {"CorrigeProblemaAbastecimentoZerado", [&](DALFecDiario& f) { f.CorrigeProblemaAbastecimentoZerado(); }},
        {"CorrigeProblemaIntervaloNosAbastecimentosDigitados",
         [&](DALFecDiario& f) { f.CorrigeProblemaIntervaloNosAbastecimentosDigitados(); }},
        {"rsTodosLancamentosIncFecDiario", [&](DALFecDiario& f) { f.Rs_TodosLancamentosIncFecDiario(); }},
        {"rsJurosRecebidos", [&](DALFecDiario& f) { f.Rs_JurosRecebidos(); }},
        {"rsAcrescimentoFatutamento", [&](DALFecDiario& f) { f.Rs_AcrescimentoFaturamento(); }},
        {"rsDescontoFaturamento", [&](DALFecDiario& f) { f.Rs_DescontoFaturamento(); }},
        {"rsContasInsolventes", [&](DALFecDiario& f) { f.Rs_ContasInsolventes(); }},
        {"rsInadiplenciaRecuperada", [&](DALFecDiario& f) { f.Rs_InadiplenciaRecuperada(); }},
        {"rsMargemContribuicao", [&](DALFecDiario& f) { f.Rs_MargemContribuicao(); }},
        {"rsDevolucaoDeVendas", [&](DALFecDiario& f) { f.Rs_DevolucaoDeVendas(); }},
        {"rsPerdasESobrasCombustiveis", [&](DALFecDiario& f) { f.Rs_PerdasESobrasCombustiveis(); }},
        {"Rs_Despesas", [&](DALFecDiario& f) { f.Rs_Despesas(); }},
        {"Rs_DespesasTotalizadasNoMes", [&](DALFecDiario& f) { f.Rs_DespesasTotalizadasNoMes(); }},
        {"Rs_ContasNivel1", [&](DALFecDiario& f) { f.Rs_ContasNivel1(); }},
        {"Rs_ContasNivel2", [&](DALFecDiario& f) { f.Rs_ContasNivel2(); }},
        {"Rs_SomaContasNivel1", [&](DALFecDiario& f) { f.Rs_SomaContasNivel1(1); }},
        {"Rs_SomaContasNivel2", [&](DALFecDiario& f) { f.Rs_SomaContasNivel2(1, 2); }},
        {"Rs_SomaResultado", [&](DALFecDiario& f) { f.Rs_SomaResultado(); }},
    };
    sistema.FecharConexao(QStringLiteral("Teste"));
    // An assertion that ends the test, because on an open connection the calls below would say
    // nothing about this failure.
    ASSERT_FALSE(aberta());
    for (const auto& [rotulo, chamar] : membros) {
        SCOPED_TRACE(rotulo);
        const Erro e = erroDe([&] { chamar(dal); });
        // Either number passes, as the error may be raised at different points; the value is
        // printed if neither fits.
        EXPECT_TRUE(e.numero() == ErroNumero::ObjetoFechado || e.numero() == 3709) << e.numero();
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALFecDiario.") + QLatin1String(rotulo)))
            << e.fonte().toStdString();
        // Checked after each call, so a member that quietly reopened the connection is named by
        // the trace and cannot let the next ones succeed.
        EXPECT_FALSE(aberta());
        EXPECT_EQ(texto, QStringLiteral("do chamador"));
    }
    // The loop uses non-fatal checks, so a failed expectation still gets here and the connection
    // is opened again.
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

}  // namespace
