#include "BancoComCatalogo.h"
#include "CaixaMensagemRoteirizada.h"

#include "DALMedidaTanque.h"
#include "DALTanque.h"

#include <QCoreApplication>
#include <vector>

namespace {

using teste::erroDe;

// One row of the step table without its type, used both for the rows inserted and for those
// expected.
struct Degrau {
    double centimetros;
    double litros;
};

class DALMedidaTanqueTest : public BancoComDAL<DALMedidaTanque> {
protected:
    void dados() override
    {
        for (const Degrau& d : std::vector<Degrau>{{10, 200}, {11, 215}, {12, 231}})
            inserir(3, d);
        // A row of another type, higher than 10 and below 11. If the lookup ignored the type, a
        // height of 10.99 for type 3 would answer 999 litres instead of 200.
        inserir(4, {10.5, 999});
    }
    void inserir(int tipo, const Degrau& d)
    {
        executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES (%1, %2, %3)")
                     .arg(tipo)
                     .arg(d.centimetros)
                     .arg(d.litros));
    }
    // Sets the key only and marks the litres with -1, which no row holds, so a test can tell a
    // record that was filled or reset from one left alone.
    VOMedidaTanque& procurar(int tipo, double centimetros)
    {
        VOMedidaTanque& vo = dal.ObVO();
        vo.Tp_MedidaTanque = static_cast<uint8_t>(tipo);
        vo.Qt_Centimetros = Currency::deDouble(centimetros);
        vo.Qt_Litros = Currency::deInteiro(-1);
        return vo;
    }
};

// The step at or below the height answers, with its own height: no
// interpolation, and the height compared at two decimals.
TEST_F(DALMedidaTanqueTest, DegrauNoOuAbaixoDaAltura)
{
    struct Caso {
        double altura;
        double degrau;
        double litros;
    };
    // 11.995 becomes 12.00 at two decimals and reaches the step of 231 litres; 11.994 becomes
    // 11.99 and stays on step 11. A height of 40, above the last step, gets that last step.
    for (const Caso& c : std::vector<Caso>{{10, 10, 200},
                                           {10.99, 10, 200},
                                           {11, 11, 215},
                                           {11.995, 12, 231},
                                           {11.994, 11, 215},
                                           {40, 12, 231}}) {
        SCOPED_TRACE(c.altura);
        procurar(3, c.altura);
        const VOMedidaTanque& lido = dal.Consultar();
        EXPECT_EQ(lido.Qt_Centimetros, Currency::deDouble(c.degrau));
        EXPECT_EQ(lido.Qt_Litros, Currency::deDouble(c.litros));
        EXPECT_EQ(lido.Tp_MedidaTanque, 3);
    }
}

TEST_F(DALMedidaTanqueTest, AbaixoDoPrimeiroDegrauOuTipoSemTabela)
{
    // The first step is at 10, so 9.99 has nothing at or below it. Without the restore flag the
    // record keeps its -1 litres.
    procurar(3, 9.99);
    Erro semLinha = erroDe([&] { dal.Consultar(); });
    EXPECT_EQ(semLinha.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(semLinha.descricao(), QStringLiteral("Registro nao encontrado(MedidaTanque)"));
    EXPECT_EQ(dal.ObVO().Qt_Litros, Currency::deInteiro(-1));

    // Type 5 has no rows. With the flag set, the failure empties the record, type included.
    procurar(5, 10);
    EXPECT_EQ(erroDe([&] { dal.Consultar(true); }).numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(dal.ObVO().Tp_MedidaTanque, 0);
    EXPECT_EQ(dal.ObVO().Qt_Litros, Currency());
}

TEST_F(DALMedidaTanqueTest, TipoOuAlturaZeroSemChave)
{
    procurar(0, 10);
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::ChaveNaoInformada);
    procurar(3, 0);
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::ChaveNaoInformada);
}

// Changing and deleting go by the exact key, not by the step lookup.
TEST_F(DALMedidaTanqueTest, AlterarEExcluirPelaChaveExata)
{
    // Consultar would answer 10.5 with step 10, but Alterar needs a row at exactly 10.5.
    procurar(3, 10.5);
    EXPECT_EQ(erroDe([&] { dal.Alterar(); }).numero(), ErroNumero::RegistroNaoEncontrado);
    procurar(3, 11).Qt_Litros = Currency::deInteiro(216);
    dal.Alterar();
    // The lookup replaces the height 11.5 by the 11 of the row found. The Incluir below therefore
    // sends the key (3, 11), which exists, and is refused.
    procurar(3, 11.5);
    dal.Consultar();
    EXPECT_EQ(dal.ObVO().Qt_Litros, Currency::deInteiro(216));
    EXPECT_EQ(erroDe([&] { dal.Incluir(); }).numero(), ErroNumero::hr(0x80040E2F));

    // Deleting the absent height 10.5 raises no error and must not take step 10 with it. Once 11
    // is gone, 11.5 falls back to step 10 and its 200 litres.
    procurar(3, 10.5);
    dal.Excluir();
    procurar(3, 11);
    dal.Excluir();
    procurar(3, 11.5);
    EXPECT_EQ(dal.Consultar().Qt_Litros, Currency::deInteiro(200));
}

class DALTanqueTest : public BancoComDAL<DALTanque> {
protected:
    void tipo8(const std::vector<Degrau>& degraus)
    {
        for (const Degrau& d : degraus)
            executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES (8, %1, %2)")
                         .arg(d.centimetros)
                         .arg(d.litros));
    }
    // Reads the rows back sorted by height, because esperarTabela compares them by position.
    std::vector<Degrau> tabela8()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM MedidaTanque WHERE Tp_MedidaTanque = 8 ORDER BY Qt_Centimetros"),
                &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        std::vector<Degrau> linhas;
        for (; !rs.Eof(); rs.MoveNext())
            linhas.push_back({rs.valor(QStringLiteral("Qt_Centimetros")).paraDouble(),
                              rs.valor(QStringLiteral("Qt_Litros")).paraDouble()});
        return linhas;
    }
    // The size assertion comes first so that the loop can't index past the end of a shorter table.
    // It leaves this helper only; the calling test goes on.
    static void esperarTabela(const std::vector<Degrau>& obtida, const std::vector<Degrau>& esperada)
    {
        ASSERT_EQ(obtida.size(), esperada.size());
        for (size_t i = 0; i < esperada.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(obtida[i].centimetros, esperada[i].centimetros);
            EXPECT_DOUBLE_EQ(obtida[i].litros, esperada[i].litros);
        }
    }
    teste::CaixaMensagemRoteirizada caixas;
};

// Product and pipe system are not set before the insert, and both columns must then read as Null,
// not 0.
TEST_F(DALTanqueTest, ProdutoESistemaZeroGravadosComoNulo)
{
    VOTanque& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.No_Tanque = 2;
    vo.Qt_Capacidade = Currency::deInteiro(15000);
    vo.Tp_MedidaTanque = 8;
    dal.Incluir();
    EXPECT_TRUE(ler(QStringLiteral("SELECT Cd_Produto FROM Tanque"), QStringLiteral("Cd_Produto")).ehNull());
    EXPECT_TRUE(ler(QStringLiteral("SELECT Cd_SisTubulacao FROM Tanque"), QStringLiteral("Cd_SisTubulacao")).ehNull());

    // The reset wipes the values just inserted, so the capacity and type checked next can only
    // come from the table. vo is dal's own record, which Consultar fills.
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    vo.No_Tanque = 2;
    EXPECT_EQ(dal.Consultar().Qt_Capacidade, Currency::deInteiro(15000));
    EXPECT_EQ(vo.Tp_MedidaTanque, 8);
    vo.No_Tanque = 0;
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::ChaveNaoInformada);
    vo.No_Tanque = 3;
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).descricao(), QStringLiteral("Registro nao encontrado(Tanque)"));
}

// Nine rows at tenths after each step holding litres, the litres stored whole
// (half away from zero); the rows inserted are not visited by the same run.
TEST_F(DALTanqueTest, IntermediariasEmDecimos)
{
    // 15 litres over ten tenths is 1.5 each: 10.1 gives 201.5, stored as 202, 10.2 gives 203, and
    // 10.3 gives 204.5, stored as 205.
    tipo8({{10, 200}, {11, 215}});
    dal.TempCriarMedidasIntermediarias();
    esperarTabela(tabela8(), {{10, 200}, {10.1, 202}, {10.2, 203}, {10.3, 205}, {10.4, 206}, {10.5, 208},
                              {10.6, 209}, {10.7, 211}, {10.8, 212}, {10.9, 214}, {11, 215}});
    EXPECT_TRUE(caixas.mostradas().empty());
}

// A falling volume shows the box once and still goes down in tenths; a first
// step of 0 litres gets nothing after it; a gap of 2 cm still gets its rows
// within the first centimetre.
TEST_F(DALTanqueTest, DiferencaNegativaAvisaESegue)
{
    tipo8({{5, 0}, {6, 100}, {8, 120}, {9, 110}});
    caixas.esperar({QStringLiteral("Diferença negativa"), QCoreApplication::applicationName(), vbOKOnly}, vbOK);
    dal.TempCriarMedidasIntermediarias();
    EXPECT_EQ(caixas.pendentes(), 0u);

    // From 6 to 8 the 20 litres are spread over ten tenths, 2 each, so 6.9 holds 118 and no row
    // appears between 7 and 8. From 8 to 9 the drop of 10 takes 1 litre per tenth, down to 111 at
    // 8.9.
    std::vector<Degrau> esperada{{5, 0}, {6, 100}};
    for (int i = 1; i <= 9; ++i)
        esperada.push_back({6 + i / 10.0, 100.0 + 2 * i});
    esperada.push_back({8, 120});
    for (int i = 1; i <= 9; ++i)
        esperada.push_back({8 + i / 10.0, 120.0 - i});
    esperada.push_back({9, 110});
    esperarTabela(tabela8(), esperada);
}

// Rows are made between two neighbouring steps, so an empty table or a single step stays as it is,
// with no box and no error.
TEST_F(DALTanqueTest, SemDoisDegrausNadaACriar)
{
    dal.TempCriarMedidasIntermediarias();
    EXPECT_TRUE(tabela8().empty());
    tipo8({{10, 200}});
    dal.TempCriarMedidasIntermediarias();
    EXPECT_EQ(tabela8().size(), 1u);
    EXPECT_TRUE(caixas.mostradas().empty());
}

}  // namespace
