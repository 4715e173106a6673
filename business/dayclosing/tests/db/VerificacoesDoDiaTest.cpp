/*
 * Runs the checks and the closing of BOFecDiario against a database and compares verdicts, report
 * texts, errors and signals. In the table-driven part a case lists INSERT statements built by
 * small helpers, the test puts the day into them and executes them, and the check then appends its
 * findings to a text that may already hold something. The day in the rows and the day in the
 * closing's record must agree, or the check finds nothing. The remaining tests share a plain
 * fixture and cover failure, missing company, repeated closing and a replaced record.
 */
#include "BancoDoNegocio.h"

#include "BOFecDiario.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErroLancado.h"
#include "Variant.h"

#include <functional>

namespace {

QString hoje() { return DialetoSql::date(Data::civil(QDate(2027, 3, 31))); }

using Verificacao = std::function<bool(BOFecDiario&, QString&)>;

// One row of the table: what to insert, which check to run, and the verdict and complete text
// expected back. Texts are compared whole, so separators and a trailing \r count.
struct CasoDeVerificacao {
    const char* nome;
    QStringList linhas;  // rows of 31/03/2027 for company 1; %D is the day
    Verificacao verificacao;
    // Text already there when the check starts. It shows how findings are joined to it: the coupon
    // sum and entry checks put \r between, the shift check \r\n, and the receipt without coupon
    // follows directly, so "x" becomes "xEncontrado...".
    const char* textoAntes;
    bool resultado;
    QString texto;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const CasoDeVerificacao& caso, std::ostream* saida) { *saida << caso.nome; }

const Verificacao somaDeCupomEItens = [](BOFecDiario& f, QString& t) {
    return f.VerificarSomaDeCupomEItens(t).paraBoolean();
};
const Verificacao recebimentos = [](BOFecDiario& f, QString& t) { return f.VerificarRecebimentos(t); };
const Verificacao recebimentosETroco = [](BOFecDiario& f, QString& t) { return f.VerificarRecebimentosETroco(t); };
const Verificacao cupomSemRecebimento = [](BOFecDiario& f, QString& t) { return f.VerificarCupomSemRecebimento(t); };
const Verificacao recebimentoSemCupom = [](BOFecDiario& f, QString& t) { return f.VerificarRecebimentoSemCupom(t); };
const Verificacao entradas = [](BOFecDiario& f, QString& t) { return f.VerificarTodasEntradasForamConcluidas(t); };
const Verificacao caixas = [](BOFecDiario& f, QString& t) { return f.VerificarExisteCaixaNaoFechado(t); };

QString cupom(int numero, const char* total, const char* outras = "", const char* valores = "")
{
    // %D survives the arg() calls, which replace numbered places only, and is filled in by the
    // test. The extra columns and their values go in as two matching lists: for coupon 1 of 9.50,
    // ", Vl_DescontoCF" with ", 0.49" ends the statement in "Vl_TotalLiquido, Vl_DescontoCF)
    // VALUES (1, 1, 1, %D, %D, 9.50, 0.49)".
    return QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                          "Dt_Movimento, Vl_TotalLiquido%3) VALUES (1, 1, %1, %D, %D, %2%4)")
        .arg(numero)
        .arg(QLatin1String(total), QLatin1String(outras), QLatin1String(valores));
}
// The quantity is fixed at 1, so the unit price is also the item's amount. The price is pasted in
// as SQL text, which lets a case pass "NULL".
QString item(int cupom, int numero, const char* unitario, const char* outras = "", const char* valores = "")
{
    return QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                          "No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda%4) VALUES (1, 1, %1, %D, %2, 20, 1, %3%5)")
        .arg(cupom)
        .arg(numero)
        .arg(QLatin1String(unitario), QLatin1String(outras), QLatin1String(valores));
}
// A settled sale (kind 20) of shift `caixa` (0 for none).
QString venda(int numero, const char* total, int caixa = 0)
{
    // The temporary behind constData() lives until the end of this full expression, long enough
    // for cupom() to copy it; kept in a pointer first, it would dangle.
    return cupom(numero, total, ", Tp_Venda, Cd_Caixa",
                 caixa ? QStringLiteral(", 20, %1").arg(caixa).toLatin1().constData() : ", 20, NULL");
}
QString recebimento(int numero, const char* valor)
{
    return QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Dt_Lancamento, Vl_Recebimento, "
                          "Tp_DocDebito, Ic_Suprimento) VALUES (1, %1, %D, %2, 20, 0)")
        .arg(numero)
        .arg(QLatin1String(valor));
}
// Ties a receipt to a coupon. A case that leaves it out gets a coupon without receipts or a
// receipt without coupon, and two calls with one coupon make receipts add up.
QString pago(int cupom, int recebimento)
{
    return QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                          "No_Recebimento) VALUES (1, 1, %1, %D, %2)")
        .arg(cupom)
        .arg(recebimento);
}
// The employee is 5 throughout, which the expected text names. In the cases a shift in situation 1
// is reported and one in situation 3 passes.
QString caixa(int codigo, int sequencial, int situacao)
{
    return QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, Dt_Abertura, "
                          "Cd_Situacao) VALUES (1, %1, 5, %2, %D, %3)")
        .arg(codigo)
        .arg(sequencial)
        .arg(situacao);
}
QString entrada(int numero, int nota, int concluida)
{
    return QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF, "
                          "Dt_Emissao, Dt_Entrega, Ic_Concluido) VALUES (1, %1, %2, 7, 1, %D, %D, %3)")
        .arg(numero)
        .arg(nota)
        .arg(concluida);
}

// Shared by cases with different discounts because the sum it quotes is that of the items before
// the discount: 10,00 with 0.47, with 0.53 and with none.
const QString divergencia = QStringLiteral("Encontrado divergência entre o cupom:000.001 emitido em:31/03/2027 no ECF:1. "
                                           "Valor total do cupom:9,50 valor encontrado através da soma dos itens:10,00;\r");
// Stops after the coupon's total, as the checks go on differently: VerificarCupomSemRecebimento
// ends in ";", VerificarRecebimentosETroco in ".\r".
const QString recebimentoDoCupom3 = QStringLiteral("Encontrado divergência nos recebimentos do cupom:000.003 emitido em:"
                                                   "31/03/2027 no ECF:1. Valor total do cupom:5,00");

// The coupon check compares the items less the discount with the total: 10 - 0.49 = 9.51 against
// 9.50 passes, while 0.47 gives 9.53 and 0.53 gives 9.47, three cents off either way, and both are
// reported. Receipts have no such margin: 4.99 against 5 is reported. 10.10 + 20.20 must equal
// 30.30 exactly, which binary fractions may miss, and change counts as a negative receipt, 600 -
// 10.10 = 589.90. The texts above must stay defined before this table, which copies them during
// static initialisation.
const CasoDeVerificacao casos[] = {
    {"DescontoDeUmCentavoPassa", {cupom(1, "9.50", ", Vl_DescontoCF", ", 0.49"), item(1, 1, "10")}, somaDeCupomEItens,
     "", true, ""},
    {"TresCentavosAMaisSaoRelatados", {cupom(1, "9.50", ", Vl_DescontoCF", ", 0.47"), item(1, 1, "10")},
     somaDeCupomEItens, "", false, divergencia},
    {"TresCentavosAMenosSaoRelatados", {cupom(1, "9.50", ", Vl_DescontoCF", ", 0.53"), item(1, 1, "10")},
     somaDeCupomEItens, "", false, divergencia},
    {"DescontoNuloContaComoZero", {cupom(1, "9.50"), item(1, 1, "10")}, somaDeCupomEItens, "", false,
     divergencia},
    {"ItensCanceladosNaoSomam", {cupom(1, "10"), item(1, 1, "10"), item(1, 2, "3", ", Ic_Excluido", ", 1")},
     somaDeCupomEItens, "", true, ""},
    {"ItemSemPrecoNaoSoma", {cupom(1, "10"), item(1, 1, "10"), item(1, 2, "NULL")}, somaDeCupomEItens, "", true, ""},
    {"ItensSemPrecoSomamZero", {cupom(1, "9.50"), item(1, 1, "NULL")}, somaDeCupomEItens, "", false,
     QStringLiteral("Encontrado divergência entre o cupom:000.001 emitido em:31/03/2027 no ECF:1. "
                    "Valor total do cupom:9,50 valor encontrado através da soma dos itens:0,00;\r")},
    {"CupomDeZeroComItemSemPrecoPassa", {cupom(1, "0"), item(1, 1, "NULL")}, somaDeCupomEItens, "", true, ""},
    {"CupomSemItensDepoisDeUmaLinhaEmBranco",
     {cupom(1, "9.50"), item(1, 1, "10"), cupom(2, "5"), cupom(3, "0")}, somaDeCupomEItens, "", false,
     (divergencia + QStringLiteral("\rNão encontrado item para o cupom:000.002 emitido em:31/03/2027 no ECF:1. "
                                   "Valor total do cupom:5,00\r"))},
    {"OTextoAnteriorFicaAntesDoSeparador", {cupom(1, "9.50"), item(1, 1, "10")}, somaDeCupomEItens, "antes", false,
     ("antes\r" + divergencia)},
    {"NadaAchadoDeixaOTextoComoEstava", {cupom(1, "10"), item(1, 1, "10")}, somaDeCupomEItens, "antes", true, "antes"},

    {"VendaQuitadaSemRecebimentosDaZero", {venda(3, "5")}, cupomSemRecebimento, "", false,
     (recebimentoDoCupom3 + QStringLiteral(" valor encontrado através da soma dos recebimentos:0,00;"))},
    {"VendaDeZeroSemRecebimentosPassa", {venda(3, "0")}, cupomSemRecebimento, "", true, ""},
    {"RecebimentosSomadosComoDinheiro",
     {venda(3, "30.30"), recebimento(1, "10.10"), recebimento(2, "20.20"), pago(3, 1), pago(3, 2)}, cupomSemRecebimento,
     "", true, ""},
    {"RecebimentoDiferenteEhExato", {venda(3, "5"), recebimento(1, "4.99"), pago(3, 1)}, cupomSemRecebimento, "", false,
     (recebimentoDoCupom3 + QStringLiteral(" valor encontrado através da soma dos recebimentos:4,99;"))},
    {"TrocoEntraNaSoma", {venda(3, "589.90"), recebimento(1, "600"), recebimento(2, "-10.10"), pago(3, 1), pago(3, 2)},
     cupomSemRecebimento, "", true, ""},
    {"NoCaixaComRecebimentoDiferente", {caixa(4, 1, 3), venda(3, "5", 4), recebimento(1, "4"), pago(3, 1)},
     recebimentosETroco, "", false,
     (recebimentoDoCupom3 + QStringLiteral(" valor encontrado através da soma dos recebimentos:4,00.\r"))},
    {"RecebimentoSemCupomNaoPoeSeparador", {recebimento(1234, "4")}, recebimentoSemCupom, "x", false,
     "xEncontrado recebimento:001.234 sem cupom\r"},
    {"OsTresNaMesmaLinha", {venda(3, "5"), recebimento(9, "4")}, recebimentos, "", false,
     (recebimentoDoCupom3 +
      QStringLiteral(" valor encontrado através da soma dos recebimentos:0,00;Encontrado recebimento:000.009 sem cupom\r"))},
    {"RecebimentosEmOrdemPassam", {caixa(4, 1, 3), venda(3, "5", 4), recebimento(1, "5"), pago(3, 1)}, recebimentos, "",
     true, ""},

    {"NotaNaoConcluida", {entrada(1, 123, 0), entrada(2, 124, 1)}, entradas, "x", false,
     "x\rA nota fiscal de entrada número:123, fornecedor:7 não foi concluída; "},
    {"CaixaNaoConferidoComCrLf", {caixa(1, 1, 1), caixa(2, 2, 3)}, caixas, "x", false,
     "x\r\nCaixa do Funcionário:5, Sequencial:1 não foi conferido; "},
    {"CaixasConferidosPassam", {caixa(2, 2, 3)}, caixas, "", true, ""},
};

class VerificacoesDoDiaTest : public BancoDoNegocio, public testing::WithParamInterface<CasoDeVerificacao> {
protected:
    BOFecDiario& fechamento()
    {
        m_fechamento.setObBOSistema(&sistema);
        m_fechamento.ObVO().Cd_PessoaUsuaria = 1;
        m_fechamento.ObVO().Dt_FecDiario = Data::civil(QDate(2027, 3, 31));
        return m_fechamento;
    }

private:
    BOFecDiario m_fechamento;
};

TEST_P(VerificacoesDoDiaTest, AchadosDoDia)
{
    const CasoDeVerificacao& caso = GetParam();
    // Copied by value because replace() changes the string in place and the table is const and
    // shared.
    for (QString linha : caso.linhas)
        executar(linha.replace(QStringLiteral("%D"), hoje()));
    QString texto = QString::fromUtf8(caso.textoAntes);
    EXPECT_EQ(caso.verificacao(fechamento(), texto), caso.resultado);
    EXPECT_EQ(texto, caso.texto);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Casos, VerificacoesDoDiaTest, testing::ValuesIn(casos),
                         [](const testing::TestParamInfo<CasoDeVerificacao>& i) { return std::string(i.param.nome); });

class RegistroDoFechamentoTest : public BancoDoNegocio {};

// A check that fails releases its bracket and names itself in the source;
// what it appended before stays.
TEST_F(RegistroDoFechamentoTest, FalhaDeUmaVerificacaoChegaComOMembro)
{
    // With this connection closed, the check has to open one for itself; the empty
    // Nm_MetodoAbriuConexao at the end then shows that it gave it back although it failed.
    sistema.FecharConexao(QStringLiteral("Tela"));
    BOFecDiario f;
    f.setObBOSistema(&sistema);
    f.ObVO().Cd_PessoaUsuaria = 1;
    f.ObVO().Dt_FecDiario = Data::civil(QDate(2027, 3, 31));
    sistema.AbrirConexao(QStringLiteral("Tela"));
    executar(QStringLiteral("DROP TABLE Caixa"));
    sistema.FecharConexao(QStringLiteral("Tela"));
    QString texto = QStringLiteral("antes");
    const Erro e = teste::erroDe([&] { f.VerificarExisteCaixaNaoFechado(texto); });
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOFecDiario.VerificarExisteCaixaNaoFechado"))) << e.fonte().toStdString();
    EXPECT_EQ(texto, QStringLiteral("antes"));
    EXPECT_TRUE(sistema.ObVO().Nm_MetodoAbriuConexao.isEmpty());
    sistema.AbrirConexao(QStringLiteral("Tela"));
}

TEST_F(RegistroDoFechamentoTest, SemEmpresaRecusadoParaTodaEdicao)
{
    // The company is left out and the date given, so the refusal lists one entry. The four members
    // go through Validar, whose name leads the source; what a member adds after it is left open by
    // startsWith.
    for (const auto& membro : std::initializer_list<std::function<void(BOFecDiario&)>>{
             [](BOFecDiario& f) { f.Consultar(); }, [](BOFecDiario& f) { f.Excluir(); },
             [](BOFecDiario& f) { f.Salvar(); }, [](BOFecDiario& f) { f.Validar(); }}) {
        BOFecDiario f;
        f.setObBOSistema(&sistema);
        f.ObVO().Dt_FecDiario = Data::civil(QDate(2027, 3, 31));
        const Erro e = teste::erroDe([&] { membro(f); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01) É obrigatório informar o código da pessoa usuária."));
        EXPECT_TRUE(e.fonte().startsWith(QStringLiteral("BOFecDiario.Validar -> BOFecDiario.Validar"))) << e.fonte().toStdString();
    }
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM FecDiario")).paraLong(), 0);
}

// The first closing inserts the day's row, a later one rewrites it; the
// argument is not read nor changed and the money fields are stored as 0.
TEST_F(RegistroDoFechamentoTest, IncluirFechamentoDiarioInsereDepoisReescreve)
{
    // The expected signals also serve as Ds_Resultado, so the stored text tells which pass wrote
    // last. A new object for the second pass means that the existing row is found in the database
    // and not remembered.
    for (const char* esperado : {"RegistroIncluido RegistroSalvo", "RegistroAlterado RegistroSalvo"}) {
        BOFecDiario f;
        f.setObBOSistema(&sistema);
        f.ObVO().Cd_PessoaUsuaria = 1;
        f.ObVO().Dt_FecDiario = Data::civil(QDate(2027, 3, 31));
        f.ObVO().Ds_Resultado = QString::fromLatin1(esperado);
        QStringList eventos;
        // Without a receiver object the lambdas run directly within the emit, so the list keeps
        // the order in which the signals were raised.
        QObject::connect(&f, &BOFecDiario::RegistroIncluido, [&] { eventos << QStringLiteral("RegistroIncluido"); });
        QObject::connect(&f, &BOFecDiario::RegistroAlterado, [&] { eventos << QStringLiteral("RegistroAlterado"); });
        QObject::connect(&f, &BOFecDiario::RegistroSalvo, [&] { eventos << QStringLiteral("RegistroSalvo"); });
        QString argumento = QStringLiteral("intocado");
        EXPECT_TRUE(f.IncluirFechamentoDiario(argumento));
        EXPECT_EQ(argumento, QStringLiteral("intocado"));
        EXPECT_EQ(eventos.join(QLatin1Char(' ')), QString::fromLatin1(esperado));
    }
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM FecDiario")).paraLong(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Ds_Resultado AS v FROM FecDiario")).paraString(),
              QStringLiteral("RegistroAlterado RegistroSalvo"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_SalAtuProIns + Vl_InsRecDia + Vl_NovInsDia + Vl_ProvInsDia + "
                                 "Vl_SalAntProIns + Vl_JurosRec + Vl_PagCob + Vl_AcrFat + Vl_DesFat + Vl_CobFat + "
                                 "Vl_CobDig + Vl_SalAntCob + Vl_CupomFat + Vl_CupomDig + Vl_SalAntCupom AS v FROM FecDiario"))
                  .paraDouble(),
              0.0);
}

}  // namespace

namespace {

// A record handed in through ObVO is the one every later query reads.
TEST_F(RegistroDoFechamentoTest, RegistroTrocadoValeParaAsConsultas)
{
    // The rows belong to the 31st and the first record to the 30th, so the first check passes and
    // leaves the text empty.
    for (QString linha : {cupom(1, "9.50"), item(1, 1, "10")})
        executar(linha.replace(QStringLiteral("%D"), hoje()));
    BOFecDiario f;
    f.setObBOSistema(&sistema);
    f.ObVO().Cd_PessoaUsuaria = 1;
    f.ObVO().Dt_FecDiario = Data::civil(QDate(2027, 3, 30));
    QString texto;
    EXPECT_TRUE(f.VerificarSomaDeCupomEItens(texto).paraBoolean());
    auto outro = std::make_shared<VOFecDiario>();
    outro->Cd_PessoaUsuaria = 1;
    outro->Dt_FecDiario = Data::civil(QDate(2027, 3, 31));
    // The object has already queried with its old record; the next check must take the day from
    // the new one, which turns the verdict from true to false.
    f.setObVO(outro);
    EXPECT_FALSE(f.VerificarSomaDeCupomEItens(texto).paraBoolean());
    EXPECT_EQ(texto, divergencia);
}

}  // namespace
