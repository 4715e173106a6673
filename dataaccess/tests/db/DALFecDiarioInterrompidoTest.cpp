/*
 * Checks that two long rewrites of the daily closing, the recalculation of a product's ledger and
 * the correction of typed meter readings, can be cut short or run twice and still end in the right
 * state. For an interruption the test starts itself as a child process, which works on the
 * parent's database and is killed at a named point; the parent checks that the work is half done,
 * runs it again and compares. The yardstick is a second product or nozzle with the same data under
 * other codes. The concurrent case runs two threads, each with its own connection.
 */
#include "BancoComCatalogo.h"
#include "LinhasDeProdutos.h"
#include "PassoMorto.h"

#include "DALFecDiario.h"
#include "LoteDeInstrucoes.h"

#include <latch>
#include <thread>

// The closing's writes in many steps, each committed by itself: a run
// killed part-way and run again, or two runs at once, end as one run does.
namespace {

using produtos::dia;

// The step's name tells a started process that it is the child and which test's branch to take, so
// the two names must differ.
const QString passoDoRecalculo = QStringLiteral("recalculo-do-mes");
const QString passoDosDigitados = QStringLiteral("digitados-do-mes");

// The helpers build two equal months and read them back without their codes, so the results of two
// products or two nozzles can be compared directly.
class DALFecDiarioInterrompidoTest : public BancoComDAL<DALFecDiario> {
protected:
    void dados() override
    {
        produtos::cadastrosBasicos(sistema.ConnectionDb());
        dal.ObVO().Cd_PessoaUsuaria = 1;
        dal.ObVO().Dt_FecDiario = dia(1);
    }

    // The database's settings for a child or a second station.
    QMap<QString, QString> ambiente() const
    {
        // These keys are read back one by one in apontarPeloAmbiente; a setting added here has to
        // be added there as well.
        return {{QStringLiteral("VEXO_PASSO_CD_BD"), QString::number(banco.cdBD())},
                {QStringLiteral("VEXO_PASSO_PROVIDER"), banco.provider()},
                {QStringLiteral("VEXO_PASSO_SERVIDOR"), banco.servidor()},
                {QStringLiteral("VEXO_PASSO_BANCO"), banco.nomeBanco()},
                {QStringLiteral("VEXO_PASSO_USUARIO"), banco.usuario()},
                {QStringLiteral("VEXO_PASSO_SENHA"), banco.senha()}};
    }
    static void apontarPeloAmbiente(VOSistema& s)
    {
        // The enum travels as its number in text form and is cast back here.
        s.Cd_BD = static_cast<CdBancoDadosEnum>(teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_CD_BD")).toInt());
        s.Provider = teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_PROVIDER"));
        s.ServidorBd = teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_SERVIDOR"));
        s.Nm_BancoDeDados = teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_BANCO"));
        s.Nm_UsuarioBD = teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_USUARIO"));
        s.Ds_SenhaDB = teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_SENHA"));
    }

    // A fuel's month: each day a purchase of 100 and nineteen sales of 5,
    // every row's stored stock wrong; more rows than one send of the
    // rewrite holds.
    static constexpr int LinhasDoMes = 30 * 20;
    // 600 rows need more than one send, so a kill can fall between two of them. Staying below 1000
    // keeps the codes of product 10, 1 to 600, clear of product 11's, which start at 1001.
    static_assert(LinhasDoMes > LoteDeInstrucoes::PorTexto && LinhasDoMes < 1000);
    void mesDoCombustivel(int32_t produto, int32_t primeiroCodigo)
    {
        produtos::inserir(sistema.ConnectionDb(), produtos::produto(produto, 0));
        int32_t codigo = primeiroCodigo;
        for (int d = 1; d <= 30; ++d) {
            // The cost rises by a cent a day, from 3.01 to 3.30, so the average cost keeps
            // changing and a row computed from a wrong predecessor shows.
            produtos::Lancamento compra = produtos::lancamento(codigo++, produto, dia(d, 4), EntradaCompras, 100);
            compra.unitario = 3 + d * 0.01;
            // A marker the true stock cannot reach: counted from zero, each day adds 100 and takes
            // 19 × 5 = 95, so the balance only rises, by 5 a day. reescritas relies on this to
            // tell touched rows from untouched ones.
            compra.estoque = -77;
            produtos::inserir(sistema.ConnectionDb(), compra);
            for (int v = 0; v < 19; ++v) {
                produtos::Lancamento venda = produtos::lancamento(codigo++, produto, dia(d, 4), SaidaVendas, 5);
                venda.estoque = -77;
                produtos::inserir(sistema.ConnectionDb(), venda);
            }
        }
    }
    // Each ledger row's running values in ledger order, and the product's.
    QStringList estado(const QString& tabela, const QString& onde, const QString& colunas, const QString& ordem = {})
    {
        // Works for numeric columns only, as each value is read as a double. Four fixed decimals
        // keep tiny rounding differences from failing a comparison. Without `ordem` the order of
        // several rows is up to the database.
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE %3 %4").arg(colunas, tabela, onde, ordem), &sistema.ConnectionDb(),
                db::adOpenStatic, db::adLockReadOnly);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList valores;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const Variant v = rs.Fields(i).Value();
                valores << (v.ehNull() ? QStringLiteral("null") : QString::number(v.paraDouble(), 'f', 4));
            }
            r << valores.join(QLatin1Char(' '));
        }
        return r;
    }
    QStringList cardexDe(int32_t produto)
    {
        // Codes are left out of the columns but used in the order, so row n of one product lines
        // up with row n of the other.
        return estado(QStringLiteral("Cardex"), QStringLiteral("Cd_Produto = %1").arg(produto),
                      QStringLiteral("Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio"),
                      QStringLiteral("ORDER BY Dt_Emissao, Cd_LancamentoCardex"));
    }
    QStringList produtoDe(int32_t produto)
    {
        return estado(QStringLiteral("Produto"), QStringLiteral("Cd_Produto = %1").arg(produto),
                      QStringLiteral("Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio"));
    }
    int reescritas(int32_t produto)
    {
        // Counts the rows that no longer hold the marker set by mesDoCombustivel. A NULL stock
        // would not be counted, since NULL <> -77 is not true in SQL.
        return estado(QStringLiteral("Cardex"), QStringLiteral("Cd_Produto = %1 And Qt_Estoque <> -77").arg(produto),
                      QStringLiteral("Cd_LancamentoCardex"))
            .size();
    }
    void recalcular(DALFecDiario& d, int32_t produto)
    {
        float estoque = 0, custo = 0, credito = 0;
        EXPECT_TRUE(d.AtualizaEstoqueCardex(dia(1, 4), produto, estoque, custo, credito));
    }

    // A nozzle's month: eight dispensings a day, every fourth typed 30
    // litres out of line.
    void mesDoBico(int32_t bomba, const char* endereco, int32_t primeiroCodigo)
    {
        executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, No_UltEncerrante, "
                                "No_UltEncerranteAutomacao) VALUES (1, %1, '%2', 0, 0)")
                     .arg(bomba)
                     .arg(QLatin1String(endereco)));
        // The right reading runs from 1000 in steps of 12.5: 240 dispensings add 3000 and end at
        // 4000.
        double encerrante = 1000;
        int32_t codigo = primeiroCodigo;
        for (int d = 1; d <= 30; ++d)
            for (int n = 0; n < 8; ++n) {
                // Dispensings 3 and 7 of each day are typed. Only the stored reading gets the
                // extra 30, not the running one: on day 1 the fourth is stored as 1080 instead of
                // 1050, and the fifth is 1062.5 again.
                const bool digitado = n % 4 == 3;
                encerrante += 12.5;
                executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, "
                                        "De_EnderecoLogicoBico, Dt_Termino, No_Contador, Tp_OrigemRegistro, Qt_Litros, "
                                        "No_EncerranteFechamento) VALUES (1, %1, '%2', %3, %4, %5, 12.5, %6)")
                             .arg(codigo++)
                             .arg(QLatin1String(endereco), DialetoSql::dateTime(dia(d, 4, 2024, QTime(8 + n, 0))))
                             .arg(n)
                             .arg(digitado ? 3 : 1)
                             .arg(DialetoSql::number(digitado ? encerrante + 30 : encerrante)));
            }
    }
    QStringList leiturasDe(const char* endereco)
    {
        return estado(QStringLiteral("Abastecimento"),
                      QStringLiteral("De_EnderecoLogicoBico = '%1'").arg(QLatin1String(endereco)),
                      QStringLiteral("No_EncerranteFechamento"), QStringLiteral("ORDER BY Cd_Abastecimento"));
    }
    QStringList bicoDe(int32_t bomba)
    {
        return estado(QStringLiteral("Bomba"), QStringLiteral("Cd_Bomba = %1").arg(bomba),
                      QStringLiteral("No_UltEncerrante, No_UltEncerranteAutomacao"));
    }
};

TEST_F(DALFecDiarioInterrompidoTest, RecalculoMortoNoMeioERefeitoTerminaComoUmSo)
{
    // The child's branch comes before any data is written, because the child must work on the rows
    // the parent has prepared. It goes through `filho`, aimed at the parent's database by the
    // environment.
    if (teste::PassoMorto::ehOPasso(passoDoRecalculo)) {
        VOSistema filho;
        apontarPeloAmbiente(filho);
        filho.setObVOEmpresaUsuaria(&empresa);
        DALFecDiario d;
        d.setObVOSistema(&filho);
        recalcular(d, 10);
        // Reached only if the kill never happened, for instance because the named point is no
        // longer passed.
        FAIL() << "the step went past its point";
    }
    mesDoCombustivel(10, 1);
    mesDoCombustivel(11, 1001);
    // Product 11 is recalculated once without interruption and serves as the expected result for
    // product 10.
    recalcular(dal, 11);

    const teste::PassoMorto::Resultado r =
        teste::PassoMorto::matar(passoDoRecalculo, "DALFecDiario.AtualizaEstoqueCardex", ambiente());
    // Without a kill at the point the checks below mean nothing, so the test stops here and shows
    // the child's output.
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    // More than none and fewer than all 600 rows rewritten: the first part was committed and
    // survived the kill, the rest still holds the marker.
    EXPECT_GT(reescritas(10), 0);
    EXPECT_LT(reescritas(10), LinhasDoMes);
    EXPECT_NE(cardexDe(10), cardexDe(11));

    // The second run starts over from 1 April on a ledger that is part new and part old, and must
    // not count the rewritten rows twice.
    recalcular(dal, 10);
    EXPECT_EQ(cardexDe(10), cardexDe(11));
    EXPECT_EQ(produtoDe(10), produtoDe(11));
}

TEST_F(DALFecDiarioInterrompidoTest, CorrecaoDosDigitadosMortaNoMeioERefeitaTerminaComoUmaSo)
{
    if (teste::PassoMorto::ehOPasso(passoDosDigitados)) {
        VOSistema filho;
        apontarPeloAmbiente(filho);
        filho.setObVOEmpresaUsuaria(&empresa);
        filho.AbrirConexao(QStringLiteral("Filho"));
        DALFecDiario d;
        d.setObVOSistema(&filho);
        d.ObVO().Cd_PessoaUsuaria = 1;
        // The correction takes no arguments: company and first day come from the record, so the
        // child sets the same values the parent uses for its own run.
        d.ObVO().Dt_FecDiario = dia(1, 4);
        d.CorrigeProblemaIntervaloNosAbastecimentosDigitados();
        FAIL() << "the step went past its point";
    }
    mesDoBico(1, "01", 1);
    mesDoBico(2, "02", 5001);
    // Both nozzles are built with the same readings, so this one list is the starting state of
    // each.
    const QStringList antes = leiturasDe("01");
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passoDosDigitados, "DALFecDiario.CorrigeProblemaIntervaloNosAbastecimentosDigitados", ambiente());
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    // The two checks place the kill between the nozzles' work: nozzle 1 has been changed, nozzle 2
    // not yet.
    EXPECT_NE(leiturasDe("01"), antes) << "the child moved a reading";
    EXPECT_EQ(leiturasDe("02"), antes) << "and was killed before the second nozzle";

    dal.ObVO().Dt_FecDiario = dia(1, 4);
    EXPECT_TRUE(dal.CorrigeProblemaIntervaloNosAbastecimentosDigitados());
    const QStringList depois = leiturasDe("01");
    EXPECT_EQ(depois.size(), 240);
    // The month's last dispensing is a typed one, stored as 4030. Its right value, 4000, shows
    // that one run dated 1 April corrects through to day 30.
    EXPECT_EQ(depois.last(), QStringLiteral("4000.0000"));
    EXPECT_EQ(leiturasDe("02"), depois);
    // Both counters of the nozzle were inserted as 0 and must now follow the last corrected
    // reading.
    EXPECT_EQ(bicoDe(1), (QStringList{"4000.0000 4000.0000"}));
    EXPECT_EQ(bicoDe(2), bicoDe(1));
}

// Two stations recalculating the same fuel at once both finish, and the
// ledger ends as one recalculation leaves it.
TEST_F(DALFecDiarioInterrompidoTest, DuasConexoesRecalculamOMesmoProduto)
{
    mesDoCombustivel(10, 1);
    mesDoCombustivel(11, 1001);
    recalcular(dal, 11);
    // The count must equal the number of threads: each arrives once its objects are set up, and
    // neither starts recalculating before the other is ready.
    std::latch largada(2);
    // Each thread builds its own VOSistema and DAL inside the lambda, so no connection is shared.
    // Only the fixture's company object is used by both.
    const auto estacao = [&] {
        VOSistema outra;
        banco.apontar(outra);
        outra.setObVOEmpresaUsuaria(&empresa);
        DALFecDiario d;
        d.setObVOSistema(&outra);
        largada.arrive_and_wait();
        float estoque = 0, custo = 0, credito = 0;
        return d.AtualizaEstoqueCardex(dia(1, 4), 10, estoque, custo, credito);
    };
    bool primeira = false, segunda = false;
    std::thread a([&] { primeira = estacao(); });
    std::thread b([&] { segunda = estacao(); });
    // Both joins come before the results are read; until then the threads may still be writing the
    // two flags and the ledger.
    a.join();
    b.join();
    EXPECT_TRUE(primeira);
    EXPECT_TRUE(segunda);
    // Product 11 was recalculated alone beforehand, so equality shows that the overlapping runs
    // left no row with a mixed or doubled balance.
    EXPECT_EQ(cardexDe(10), cardexDe(11));
    EXPECT_EQ(produtoDe(10), produtoDe(11));
}

}  // namespace
