/*
 * Checks how a receivable is written, read back, deleted and listed with its receipts. Values are
 * often read by plain SQL, so an error in the class cannot hide behind its own reading. Deletion
 * has its own table of cases: Excluir first reads the stored row, and that row decides whether the
 * billing behind it is undone or only the receivable goes. The test then compares coupons, notes
 * and items with the expected state.
 */
#include "BancoDeFinancas.h"

#include "Connection.h"
#include "DALContaAReceber.h"
#include "DialetoSql.h"

namespace {

class ContasAReceber : public FinancasComDAL<DALContaAReceber> {
protected:
    // Reads one date straight from the table, past the class under test. The column name serves
    // both in the statement and to fetch the value. The condition has no company, so a test must
    // use a number only once.
    QDateTime lido(const char* coluna, int numero)
    {
        return ler(QStringLiteral("SELECT %1 FROM ContaAReceber WHERE Cd_ContaAReceber = %2")
                       .arg(QLatin1String(coluna))
                       .arg(numero),
                   QLatin1String(coluna))
            .paraData();
    }
};

}  // namespace

// Codes that name a row as Null, the others 0; texts empty, money with its
// decimals, the zero date as a date.
TEST_F(ContasAReceber, InstrucaoDeUmRegistroNoPadrao)
{
    // The zero date written out as SQL text. It must reach the table as this date and not as Null.
    const QString zero = QStringLiteral("'1899-12-30 00:00:00'");
    // The literal for an empty text is asked of the dialect of the engine under test instead of
    // being fixed here.
    const QString vazio = DialetoSql::de(teste::motorEmTeste()).text(QString());
    // One literal for each of the 38 columns, in the order of the column list below; adding or
    // moving a column means changing both. Cd_Banco is Null while Cd_Agencia is 0. Tx_Mora has
    // four decimals and the amounts two.
    const QStringList valores{
        "Null", "Null", "Null", "Null", "0", vazio, vazio, zero, "0", zero, "0", zero, "0.0000", "0.00", "0.00",
        "0.00", "0.00", "0.00", zero, "0", zero, vazio, zero, zero, zero, zero, "0", "0", "Null", "Null", "Null",
        "Null", "0.00", "0", vazio, vazio, "Null", "0"};
    EXPECT_EQ(dal.instrucaoInsert(),
              QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria,Cd_ContaAReceber,Cd_TipoContaAReceber,"
                             "Cd_Banco,Cd_Agencia,Cd_Conta,Nm_IdDocumento,Dt_Emissao,No_SituacaoPagamento,"
                             "Dt_Vencimento,Qt_DiasPro,Dt_VencPro,Tx_Mora,Vl_Debito,Vl_DesPag,Vl_AcrPag,Vl_Pagamentos,"
                             "Vl_Saldo,Dt_Lanc,Ic_EFechamento,Dt_ProCarCob,Tp_ProCarCob,Dt_IncNegativo,Dt_ExcNegativo,"
                             "Dt_IncInsoluvel,Dt_BloqueioCredito,Fl_LiberarXdiasJuros,Cd_Origem,Cd_RecebimentoOrigem,"
                             "Cd_Pessoa,Cd_CarCob,Cd_Funcionario,Vl_ComJuros,Qt_DiasAtraso,Cd_Cmc7,Ds_Observacao,"
                             "Cd_PessoaAvalista,Ic_Avalista) Values (")
                  + valores.join(QLatin1Char(',')) + QLatin1Char(')'));
}

// Stored with its zero dates as dates: read back over other values, they
// come back as 30/12/1899 (a Null would leave the value the record had).
TEST_F(ContasAReceber, RegistroNoPadraoGuardadoComDatasZero)
{
    // Only the company, the number and one flag are set; the remaining columns are stored from the
    // defaults of the record.
    VOContaAReceber& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_ContaAReceber = 5;
    vo.Ic_EFechamento = true;
    dal.Incluir();
    // Looked up by SQL because reading through the record could not show whether the column holds
    // a Null or a zero date.
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber WHERE Dt_BloqueioCredito IS NULL OR Dt_Emissao IS NULL")), 0);
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber WHERE Ic_EFechamento = 1 AND Ic_Avalista = 0 AND Qt_DiasAtraso = 0 "
                                    "AND Vl_ComJuros = 0 AND Cd_Pessoa IS NULL AND Cd_Agencia = 0")),
              1);
    for (QDateTime* data : {&vo.Dt_Emissao, &vo.Dt_Vencimento, &vo.Dt_BloqueioCredito, &vo.Dt_IncInsoluvel})
        *data = dia(5);
    dal.Consultar();
    for (const QDateTime& data : {vo.Dt_Emissao, vo.Dt_Vencimento, vo.Dt_BloqueioCredito, vo.Dt_IncInsoluvel})
        EXPECT_EQ(data, Data::zero());
}

// Long texts are cut to fit their column instead of failing: 25 digits of account become 20, and
// "AB" becomes "A". The observation has 5 + 120 characters and keeps 5 + 95 = 100. Its apostrophe
// counts as one character, so the cut applies to the text itself and not to its escaped form.
TEST_F(ContasAReceber, TextosCortadosApostrofosESaldoCalculado)
{
    VOContaAReceber& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_ContaAReceber = 6;
    vo.Cd_Conta = QStringLiteral("1234567890123456789012345");
    vo.Nm_IdDocumento = QStringLiteral("D'Avila");
    vo.Ds_Observacao = QStringLiteral("it's ") + QString(120, QLatin1Char('x'));
    vo.Tp_ProCarCob = QStringLiteral("AB");
    // Vl_Saldo is not set. The stored balance of 70 must be worked out from the debit of 100 minus
    // the payments of 30.
    vo.Vl_Debito = Currency::deInteiro(100);
    vo.Vl_Pagamentos = Currency::deInteiro(30);
    vo.Dt_Emissao = dia(3);
    dal.Incluir();
    const auto texto = [&](const char* coluna) {
        return ler(QStringLiteral("SELECT %1 FROM ContaAReceber WHERE Cd_ContaAReceber = 6").arg(QLatin1String(coluna)),
                   QLatin1String(coluna))
            .paraString();
    };
    EXPECT_EQ(texto("Cd_Conta"), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(texto("Nm_IdDocumento"), QStringLiteral("D'Avila"));
    EXPECT_EQ(texto("Ds_Observacao"), (QStringLiteral("it's ") + QString(95, QLatin1Char('x'))));
    EXPECT_EQ(texto("Tp_ProCarCob"), QStringLiteral("A"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Saldo FROM ContaAReceber WHERE Cd_ContaAReceber = 6"), QStringLiteral("Vl_Saldo"))
                  .paraCurrency(),
              Currency::deInteiro(70));
    EXPECT_EQ(lido("Dt_Emissao", 6), dia(3));
}

// Receivable 7 already exists, so the insert breaks the key. The error must arrive with its own
// number, with Incluir added at the end of its source path.
TEST_F(ContasAReceber, NumeroRepetidoPassaOErroDoBanco)
{
    contaAReceber(7, false, false);
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().Cd_ContaAReceber = 7;
    const Erro e = terminoDe([&] { dal.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALContaAReceber.Incluir"))) << e.fonte().toStdString();
}

namespace {

// The state expected after Excluir: billing undone and receivable gone, only the receivable gone,
// or coupons and items as they were.
enum class Depois { Desfeito, SoAContaExcluida, Intocado };

struct Exclusao {
    const char* nome;
    bool faturamento;      // as stored
    bool comNota;
    bool flagNoRegistro;   // as the caller left it in the record
    bool semConta;         // the receivable row is missing
    // 0 means that Excluir must succeed.
    int32_t erro;
    Depois depois;
};

void PrintTo(const Exclusao& e, std::ostream* os)
{
    *os << e.nome;
}

// In the second and fourth cases the flag in the record contradicts the stored one, and the
// outcome follows the stored one. The last case has no receivable to read, so nothing may be
// undone although its coupons and note exist.
const Exclusao exclusoes[] = {
    {"NaoFaturamentoSoExclui", false, true, false, false, 0, Depois::SoAContaExcluida},
    {"NaoFaturamentoMesmoComAFlagNoRegistro", false, true, true, false, 0, Depois::SoAContaExcluida},
    {"FaturamentoComCuponsENota", true, true, true, false, 0, Depois::Desfeito},
    {"FaturamentoDecididoPeloGuardado", true, true, false, false, 0, Depois::Desfeito},
    {"FaturamentoSemNota", true, false, true, false, 0, Depois::Desfeito},
    {"ContaAusenteNaoTocaCupom", true, true, true, true, ErroNumero::RegistroNaoEncontrado, Depois::Intocado},
};

class ExclusaoDaConta : public ContasAReceber, public ::testing::WithParamInterface<Exclusao> {};

}  // namespace

TEST_P(ExclusaoDaConta, DesfazOFaturamentoGuardado)
{
    const Exclusao& caso = GetParam();
    contaAReceber(7, caso.faturamento, caso.comNota);
    // Removes only the receivable. Its coupons and note stay behind, which lets the test see
    // whether Excluir touches them.
    if (caso.semConta)
        executar(QStringLiteral("DELETE FROM ContaAReceber WHERE Cd_ContaAReceber = 7"));
    VOContaAReceber& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_ContaAReceber = 7;
    vo.Ic_EFechamento = caso.flagNoRegistro;
    const Erro e = terminoDe([&] { dal.Excluir(); });
    EXPECT_EQ(e.numero(), caso.erro) << e.descricao().toStdString();
    if (caso.erro) {
        // The path shows that the failure arose in Consultar, called by Excluir, before anything
        // was written.
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALContaAReceber.Consultar,  -> DALContaAReceber.Consultar -> "
                                            "DALContaAReceber.Excluir"));
        // The refusal leaves the key in the record, unlike the case of a missing key, where the
        // record is reset.
        EXPECT_EQ(vo.Cd_ContaAReceber, 7);
    }
    // Holds for success and failure alike: a transaction left open would make later work part of
    // it.
    EXPECT_FALSE(sistema.ConnectionDb().emTransacao());
    // Counts coupons that are still closed and still tied to receivable 7; the two outcomes that
    // leave the billing alone expect both of them.
    const int cuponsFaturados = contar(QStringLiteral("CupomFiscal WHERE Cd_ContaAReceber = 7 AND Fl_Fechada = 'S'"));
    switch (caso.depois) {
    case Depois::Desfeito:
        if (caso.comNota) {
            EXPECT_TRUE(faturamentoDesfeito(7));
        } else {
            // Without a note only the coupons can be checked: both must be open again and no
            // longer point to a receivable.
            EXPECT_EQ(contar(QStringLiteral("CupomFiscal WHERE Fl_Fechada = 'N' AND Cd_ContaAReceber IS NULL")), 2);
        }
        EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 0);
        break;
    case Depois::SoAContaExcluida:
        EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 0);
        EXPECT_EQ(cuponsFaturados, 2);
        // The note must be neither cancelled nor detached, and its two items must remain, although
        // the receivable it names is gone.
        EXPECT_EQ(contar(QStringLiteral("NotaSaida WHERE Ic_Cancelada = 0 AND Cd_ContaAReceber = 7")), 1);
        EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida")), 2);
        break;
    case Depois::Intocado:
        EXPECT_EQ(cuponsFaturados, 2);
        EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida")), 2);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ExclusaoDaConta, ::testing::ValuesIn(exclusoes),
                         [](const auto& info) { return std::string(info.param.nome); });

// The number of the receivable is left unset, so the key is incomplete. Excluir refuses and clears
// the record, and the "x" disappears with it.
TEST_F(ContasAReceber, ExcluirSemChaveReiniciaERecusa)
{
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().Nm_IdDocumento = QStringLiteral("x");
    EXPECT_EQ(terminoDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(dal.ObVO().Nm_IdDocumento, QString());
}

// Receipts of any company against the receivable, detached; one without a
// shift has a Null name.
TEST_F(ContasAReceber, RecebimentosDesligadosComONomeDoCaixa)
{
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().Cd_ContaAReceber = 7;
    // A receivable without receipts still gives a usable set, empty and already without a
    // connection.
    db::Recordset vazio = dal.RecebimentosRs();
    EXPECT_TRUE(vazio.Eof() && vazio.BOF());
    EXPECT_EQ(vazio.ActiveConnection(), nullptr);

    // Shift 3 belongs to employee 10, whose name P10 is expected beside the receipt that refers to
    // this shift.
    executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario) VALUES (1, 3, 10)"));
    // Only the first two receipts match. The second is of company 2 and has no shift, yet it must
    // be listed. The third differs in Tp_DocDebito (9 instead of 10) and the fourth in the
    // document number (8 instead of 7), so both must stay out.
    for (const auto& [empresa, numero, caixa, tipo, documento] :
         {std::tuple{1, 1, "3", 10, 7}, std::tuple{2, 2, "NULL", 10, 7}, std::tuple{1, 3, "3", 9, 7},
          std::tuple{1, 4, "3", 10, 8}})
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_Caixa, Tp_DocDebito, "
                                "No_DocDebito, Vl_Amortizacao) VALUES (%1, %2, %3, %4, %5, 12.5)")
                     .arg(empresa)
                     .arg(numero)
                     .arg(QLatin1String(caixa))
                     .arg(tipo)
                     .arg(documento));
    db::Recordset rs = dal.RecebimentosRs();
    sistema.FecharConexao(QStringLiteral("Teste"));
    QStringList lidos;
    for (; !rs.Eof(); rs.MoveNext())
        lidos << rs.valor(QStringLiteral("No_Recebimento")).paraString() + QLatin1Char(':')
                     + (rs.valor(QStringLiteral("Nm_Pessoa")).ehNull() ? QStringLiteral("Null")
                                                                        : rs.valor(QStringLiteral("Nm_Pessoa")).paraString());
    // Sorted here, so the test does not depend on the order in which the query returns the
    // receipts.
    lidos.sort();
    EXPECT_EQ(lidos, (QStringList{QStringLiteral("1:P10"), QStringLiteral("2:Null")}));
    // The loop ran to the end of the set, so the cursor must go back before a value is read. Both
    // receipts hold the same amount, so it does not matter which one comes first.
    rs.MoveFirst();
    // Currency counts in ten-thousandths: 12.5 is 125000 units.
    EXPECT_EQ(rs.valor(QStringLiteral("Vl_Amortizacao")).paraCurrency(), Currency::deUnidades(125000));
    sistema.AbrirConexao(QStringLiteral("Teste"));
}
