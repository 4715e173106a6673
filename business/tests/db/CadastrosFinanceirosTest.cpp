#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOContaDRE.h"
#include "BOLayoutCheque.h"
#include "BOLoteSaidaCheque.h"
#include "BOTipoDivergenciaCaixa.h"
#include "Data.h"

namespace {

using teste::erroDe;

const Tp_EdicaoEnum todosOsTipos[] = {teste::Omitido, teste::Inclusao, teste::Alteracao, teste::Consulta,
                                       teste::Exclusao};

class CadastrosFinanceirosTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        for (BOBase* bo : std::initializer_list<BOBase*>{&layout, &tipo, &lote, &dre})
            bo->setObBOSistema(&sistema);
        executar(QStringLiteral("INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (341, 'ITAU')"));
        executar(QStringLiteral("INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (237, 'BRADESCO')"));
    }
    // Each edit type's expected items, for a table of records.
    static void esperarEmCadaTipo(BOBase& bo, const char* classe, const QStringList& gravando,
                                  const QStringList& lendo)
    {
        for (const Tp_EdicaoEnum t : todosOsTipos)
            teste::esperarValidacao(bo, classe, t,
                                    t == teste::Consulta || t == teste::Exclusao ? lendo : gravando);
    }
    // A chart entry of a company, its missing levels Null.
    void contaDRE(int32_t empresa, int32_t codigo, const char* nome, int n1, int n2 = 0, int n3 = 0)
    {
        const auto nivel = [](int n) { return n == 0 ? QStringLiteral("NULL") : QString::number(n); };
        executar(QStringLiteral("INSERT INTO ContaDRE (Cd_PessoaUsuaria, Cd_ContaDRE, Ds_ContaDRE, Cd_Nivel1, "
                                "Cd_Nivel2, Cd_Nivel3) VALUES (%1, %2, '%3', %4, %5, %6)")
                     .arg(empresa)
                     .arg(codigo)
                     .arg(QString::fromUtf8(nome), nivel(n1), nivel(n2), nivel(n3)));
    }
    QString descricao(int n1, int n2, int n3)
    {
        VOContaDRE& vo = dre.ObVO();
        vo.Default();
        vo.Cd_Nivel1 = static_cast<uint8_t>(n1);
        vo.Cd_Nivel2 = static_cast<uint8_t>(n2);
        vo.Cd_Nivel3 = static_cast<uint8_t>(n3);
        return dre.DescricaoNiveisConta();
    }

    BOLayoutCheque layout;
    BOTipoDivergenciaCaixa tipo;
    BOLoteSaidaCheque lote;
    BOContaDRE dre;
};

// ---- cheque layout ----

TEST_F(CadastrosFinanceirosTest, LayoutExisteSemBancoRecusadoESemLayoutFalsoSemMexerNoRegistro)
{
    VOLayoutCheque& vo = layout.ObVO();
    EXPECT_EQ(erroDe([&] { layout.Existe(); }).numero(), ErroNumero::ChaveNaoInformada);
    vo.Cd_Banco = 341;
    vo.Qt_CaracteresValor = 14;
    EXPECT_FALSE(layout.Existe());
    EXPECT_EQ(vo.Cd_Banco, 341);
    EXPECT_EQ(vo.Qt_CaracteresValor, 14);
}

TEST_F(CadastrosFinanceirosTest, LayoutDeZerosValidaEmTodoTipoEGravaComoTal)
{
    VOLayoutCheque& vo = layout.ObVO();
    for (const Tp_EdicaoEnum t : todosOsTipos)
        EXPECT_TRUE(layout.Validar(t)) << t;
    vo.Cd_Banco = 237;
    EXPECT_EQ(layout.Salvar(), Tp_EdicaoInclusao);
    EXPECT_TRUE(layout.Existe());
    vo.Qt_DistanciaTopoValor = 9;
    vo.Qt_DistanciaEsquerdaAno = 9;
    layout.Consultar(false);
    EXPECT_EQ(vo.Qt_DistanciaTopoValor, 0);
    EXPECT_EQ(vo.Qt_DistanciaEsquerdaAno, 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_CaracteresFavorecido AS v FROM LayoutCheque WHERE Cd_Banco = 237"))
                  .paraLong(),
              0);
}

// ---- divergence types ----

TEST_F(CadastrosFinanceirosTest, TipoDeDivergenciaRegras)
{
    const QString semTipo = QStringLiteral(") É obrigatório informar o tipo da divergencia");
    const QString semDescricao = QStringLiteral(") É obrigatório informar a descrição do tipo da divergencia");
    struct Caso {
        int32_t codigo;
        const char* descricao;
        QStringList inclusaoOuAlteracao, outros;
    };
    const Caso casos[] = {{0, "", {semTipo, semDescricao}, {semTipo}},
                          {0, "X", {semTipo}, {semTipo}},
                          {9, "", {semDescricao}, {}},
                          {9, "X", {}, {}}};
    for (const Caso& c : casos) {
        tipo.ObVO().Cd_TipoDivergenciaCaixa = c.codigo;
        tipo.ObVO().Ds_DivergenciaCaixa = QString::fromUtf8(c.descricao);
        for (const Tp_EdicaoEnum t : todosOsTipos)
            teste::esperarValidacao(tipo, "BOTipoDivergenciaCaixa", t,
                                    t == teste::Inclusao || t == teste::Alteracao ? c.inclusaoOuAlteracao
                                                                                   : c.outros);
    }
}

TEST_F(CadastrosFinanceirosTest, TipoDeDivergenciaIncluidoGuardaOCodigoGerado)
{
    VOTipoDivergenciaCaixa& vo = tipo.ObVO();
    vo.Cd_TipoDivergenciaCaixa = 9;
    vo.Ds_DivergenciaCaixa = QStringLiteral("QUEBRA DE CAIXA");
    tipo.Incluir();
    EXPECT_GT(vo.Cd_TipoDivergenciaCaixa, 5) << "the five stored types keep their codes";
    EXPECT_EQ(ler(QStringLiteral("SELECT Ds_DivergenciaCaixa AS v FROM TipoDivergenciaCaixa "
                                 "WHERE Cd_TipoDivergenciaCaixa = %1")
                      .arg(vo.Cd_TipoDivergenciaCaixa))
                  .paraString(),
              QStringLiteral("QUEBRA DE CAIXA"));
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM TipoDivergenciaCaixa")).paraLong(), 6);
}

// ---- outgoing cheque batches ----

TEST_F(CadastrosFinanceirosTest, LoteDeSaidaRegrasNaOrdem)
{
    const QStringList todas{QStringLiteral(") É obrigatório informar o número do lote"),
                            QStringLiteral(") É obrigatório informar o código da pessoa usuária"),
                            QStringLiteral(") É obrigatório informar a data de abertura do lote"),
                            QStringLiteral(") É obrigatório informar o código da saída de cheque"),
                            QStringLiteral(") É obrigatório informar o banco"),
                            QStringLiteral(") É obrigatório informar a agência"),
                            QStringLiteral(") É obrigatório informar a conta"),
                            QStringLiteral(") É obrigatório informar o valor do cheque maior")};
    lote.ObVO().Default();
    esperarEmCadaTipo(lote, "BOLoteSaidaCheque", todas, todas.mid(0, 2));
    const Erro e = erroDe([&] { lote.Validar(teste::Inclusao); });
    EXPECT_TRUE(e.descricao().startsWith(QStringLiteral("Erros:\r01) É obrigatório informar o número do lote,\r")));
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("\r08) É obrigatório informar o valor do cheque maior.")));

    lote.ObVO().No_LoteSaidaCheque = 4;
    esperarEmCadaTipo(lote, "BOLoteSaidaCheque", todas.mid(1), todas.mid(1, 1));
}

TEST_F(CadastrosFinanceirosTest, LoteComChequeMaiorNegativoEDataDeHoraSoPassaEGrava)
{
    VOLoteSaidaCheque& vo = lote.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.No_LoteSaidaCheque = 4;
    vo.Dt_Abertura = Data::civil(QDate(1899, 12, 30), QTime(10, 0));
    vo.Cd_SaidaCheque = 1;
    vo.Cd_Banco = 341;
    vo.Cd_Agencia = 12;
    vo.Cd_Conta = 3456;
    vo.Vl_ChequeMaior = Currency::deInteiro(-500);
    for (const Tp_EdicaoEnum t : todosOsTipos)
        EXPECT_TRUE(lote.Validar(t)) << t;
    EXPECT_EQ(lote.Salvar(), Tp_EdicaoInclusao);
    vo.Vl_ChequeMaior = Currency();
    lote.Consultar(false);
    EXPECT_EQ(vo.Vl_ChequeMaior, Currency::deInteiro(-500));
}

// ---- income-statement chart ----

TEST_F(CadastrosFinanceirosTest, ContaDRERegras)
{
    const QString semEmpresa = QStringLiteral(") É obrigatório codigo da pessoa usuaria");
    const QString semCodigo = QStringLiteral(") É obrigatório informar o código da conta DRE");
    const QString semNome = QStringLiteral(") É obrigatório informar o nome da conta DRE");
    struct Caso {
        int32_t empresa, codigo;
        const char* nome;
        QStringList gravando, lendo;
    };
    const Caso casos[] = {{0, 0, "", {semEmpresa, semCodigo, semNome}, {semEmpresa, semCodigo}},
                          {1, 0, " ", {semCodigo}, {semCodigo}},
                          {0, 7, "RECEITA", {semEmpresa}, {semEmpresa}},
                          {1, 7, "", {semNome}, {}},
                          {1, 7, "RECEITA", {}, {}}};
    for (const Caso& c : casos) {
        VOContaDRE& vo = dre.ObVO();
        vo.Cd_PessoaUsuaria = c.empresa;
        vo.Cd_ContaDRE = c.codigo;
        vo.Ds_ContaDRE = QString::fromUtf8(c.nome);
        esperarEmCadaTipo(dre, "BOContaDRE", c.gravando, c.lendo);
    }
}

TEST_F(CadastrosFinanceirosTest, DescricaoDosNiveisDaConta)
{
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    contaDRE(1, 1, " A ", 1);
    contaDRE(1, 2, "B", 1, 2);
    contaDRE(1, 3, "C", 1, 2, 3);
    contaDRE(1, 4, "D", 4);
    contaDRE(1, 5, " ", 4, 5);
    contaDRE(1, 6, "F", 4, 5, 6);
    contaDRE(1, 7, "RECEITAS", 7);
    contaDRE(2, 1, "OUTRA", 8);
    struct Caso {
        int n1, n2, n3;
        QString esperado;
    };
    const Caso casos[] = {{1, 2, 3, QStringLiteral("A . B . C")},
                          {7, 0, 0, QStringLiteral("RECEITAS")},
                          {4, 5, 6, QStringLiteral("D .  . F")},
                          {1, 0, 0, QStringLiteral("A")},
                          {1, 9, 9, QStringLiteral("A")},
                          {3, 0, 0, QString()},
                          {8, 0, 0, QString()}};
    for (const Caso& c : casos)
        EXPECT_EQ(descricao(c.n1, c.n2, c.n3), c.esperado) << c.n1 << "." << c.n2 << "." << c.n3;
}

TEST_F(CadastrosFinanceirosTest, RsContasDaEmpresaPorNivel)
{
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    contaDRE(1, 10, "RECEITA", 1);
    contaDRE(1, 21, "CUSTOS FIXOS", 2, 1);
    contaDRE(1, 20, "CUSTOS", 2);
    contaDRE(1, 22, "ALUGUEL", 2, 1, 1);
    contaDRE(1, 30, "RESULTADO", 3);
    contaDRE(2, 99, "OUTRA", 2);
    const auto codigos = [&](int nivel1) {
        VOContaDRE& vo = dre.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Nivel1 = static_cast<uint8_t>(nivel1);
        db::Recordset rs = dre.rsContas();
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.valor(QStringLiteral("Cd_ContaDRE")).paraString();
        return r;
    };
    EXPECT_EQ(codigos(0), (QStringList{"10", "20", "21", "22", "30"}));
    EXPECT_EQ(codigos(2), (QStringList{"20", "21", "22"}));

    dre.ObVO().Cd_PessoaUsuaria = 0;
    const Erro e = erroDe([&] { dre.rsContas(); });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("BOContaDRE.rsContas"))) << e.fonte().toStdString();
}

}  // namespace
