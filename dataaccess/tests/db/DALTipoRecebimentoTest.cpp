/*
 * Checks how receipt types are found, changed and listed, using a table emptied and refilled with
 * three known rows. A lookup goes by code when one is given and otherwise by the pair of payment
 * and due kinds, optionally limited to types offered at sale. The tests prepare the record held by
 * dal, call a member and inspect that record, the error or the table. Several of them close the
 * connection first, to see which members open it for themselves, and open it again before more SQL
 * is run.
 */
#include "BancoComCatalogo.h"

#include "DALTipoRecebimento.h"
#include "DALTiposRecebimento.h"
#include "ListaGravada.h"

namespace {

using teste::erroDe;

const QString semRegistro = QStringLiteral("Registro nao encontrado(TipoRecebimento)");

class DALTipoRecebimentoTest : public BancoComDAL<DALTipoRecebimento> {
protected:
    void dados() override
    {
        // Two cheque types that differ by due kind, one not offered at sale;
        // these alone, the catalogue's cash left out.
        executar(QStringLiteral("DELETE FROM TipoRecebimento"));
        inserir(3, "Dinheiro", PagamentoDinheiro, VencimentoAVista, true);
        inserir(7, "Cheque a vista", PagamentoCheque, VencimentoAVista, true);
        inserir(8, "Cheque pre", PagamentoCheque, VencimentoAPrazo, false);
    }

    // The name goes between quotes as it is, so it must not contain a quote itself.
    void inserir(int32_t codigo, const char* nome, TipoPagamentoEnum pagamento, TipoVencimentoEnum vencimento,
                 bool naVenda)
    {
        executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, "
                                "No_TipoPagamento, No_TipoVencimento, Fl_DisNaVenda) VALUES (%1, '%2', %3, %4, %5)")
                     .arg(QString::number(codigo), QLatin1String(nome), QString::number(static_cast<int>(pagamento)),
                          QString::number(static_cast<int>(vencimento)), QString::number(naVenda ? 1 : 0)));
    }

    // Resets the whole record before setting the three search fields, so a name or kind left by an
    // earlier lookup can't satisfy a later check.
    VOTipoRecebimento& tipos(int32_t codigo, TipoPagamentoEnum pagamento, TipoVencimentoEnum vencimento)
    {
        VOTipoRecebimento& vo = dal.ObVO();
        vo.Default();
        vo.Cd_TipoRecebimento = codigo;
        vo.No_TipoPagamento = pagamento;
        vo.No_TipoVencimento = vencimento;
        return vo;
    }

};

TEST_F(DALTipoRecebimentoTest, CodigoPrevaleceSobreOsTipos)
{
    // No row has this pair of kinds, so a lookup that heeded them would fail. Code 7 alone finds
    // the row, and its payment kind replaces the one given.
    tipos(7, PagamentoDinheiro, VencimentoAPrazo);
    dal.Consultar(false, true);
    EXPECT_EQ(dal.ObVO().Nm_TipoRecebimento, QStringLiteral("Cheque a vista"));
    EXPECT_EQ(dal.ObVO().No_TipoPagamento, PagamentoCheque);
}

TEST_F(DALTipoRecebimentoTest, PelosTiposPreencheTambemOCodigo)
{
    // Code 0 sends the lookup to the two kinds. Only row 8 is a cheque due later, and the second
    // argument, false, lets it be found although it isn't offered at sale.
    tipos(0, PagamentoCheque, VencimentoAPrazo);
    dal.Consultar(false, false);
    EXPECT_EQ(dal.ObVO().Cd_TipoRecebimento, 8);
    EXPECT_EQ(dal.ObVO().Nm_TipoRecebimento, QStringLiteral("Cheque pre"));

    // Only types offered at sale: the one match is not.
    for (const bool restaurar : {false, true}) {
        // The failure is the same with either flag; only the record differs. Restoring resets the
        // payment kind to undefined, otherwise the caller's kind stays. The search is set again in
        // each round because the previous one may have changed it.
        SCOPED_TRACE(restaurar);
        tipos(0, PagamentoCheque, VencimentoAPrazo);
        const Erro e = erroDe([&] { dal.Consultar(restaurar, true); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), semRegistro);
        EXPECT_EQ(dal.ObVO().No_TipoPagamento, restaurar ? PagamentoIndefinido : PagamentoCheque);
    }
    // The other cheque row is offered at sale, so the same filter lets it through.
    tipos(0, PagamentoCheque, VencimentoAVista);
    EXPECT_EQ(dal.Consultar(false, true).Cd_TipoRecebimento, 7);
}

TEST_F(DALTipoRecebimentoTest, SemCodigoENemOsDoisTiposRecusa)
{
    for (const bool restaurar : {false, true}) {
        SCOPED_TRACE(restaurar);
        // One kind alone is not a key: with the due kind undefined the call is refused as lacking
        // a key, not reported as a missing row.
        tipos(0, PagamentoDinheiro, VencimentoIndefinido);
        const Erro e = erroDe([&] { dal.Consultar(restaurar); });
        EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALTipoRecebimento.Consultar,  -> DALTipoRecebimento.Consultar"));
        EXPECT_EQ(dal.ObVO().No_TipoPagamento, restaurar ? PagamentoIndefinido : PagamentoDinheiro);
    }
}

// The member brackets the connection itself: it reads with the connection
// closed and leaves it as it found it, after a refusal too.
TEST_F(DALTipoRecebimentoTest, ConsultarAbreEFechaAConexao)
{
    sistema.FecharConexao(QStringLiteral("Teste"));
    ASSERT_FALSE(aberta());
    // With both kinds undefined, only the code can find the row.
    tipos(3, PagamentoIndefinido, VencimentoIndefinido);
    EXPECT_EQ(dal.Consultar().Nm_TipoRecebimento, QStringLiteral("Dinheiro"));
    EXPECT_FALSE(aberta());
    tipos(99, PagamentoIndefinido, VencimentoIndefinido);
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_FALSE(aberta());
    sistema.AbrirConexao(QStringLiteral("Teste"));

    // With the connection already open, Consultar must not close it, or the caller's next
    // statement would fail.
    tipos(3, PagamentoIndefinido, VencimentoIndefinido);
    dal.Consultar();
    EXPECT_TRUE(aberta()) << "the caller's bracket stays open";
}

// No test of the key: code 0 is looked up and finds no row.
TEST_F(DALTipoRecebimentoTest, AlterarCodigoZeroNaoEncontraLinha)
{
    // The error is a missing row, not a missing key. When saving, the typed name survives for the
    // caller; otherwise the record is reset and the name is empty.
    for (const bool salvando : {false, true}) {
        SCOPED_TRACE(salvando);
        tipos(0, PagamentoCheque, VencimentoAVista);
        dal.ObVO().Nm_TipoRecebimento = QStringLiteral("Novo");
        const Erro e = erroDe([&] { dal.Alterar(salvando); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), semRegistro);
        EXPECT_EQ(dal.ObVO().Nm_TipoRecebimento, salvando ? QStringLiteral("Novo") : QString());
    }
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM TipoRecebimento"), QStringLiteral("n")).paraLong(), 3);
}

// Every type, those not offered at sale too, by name; the set outlives the
// connection and does not follow later changes.
TEST_F(DALTipoRecebimentoTest, TodosPorNomeDesligadosDaConexao)
{
    DALTiposRecebimento todos;
    todos.setObVOSistema(&sistema);
    // rs is a reference to the set, not a copy. The row for code 3 is deleted and the connection
    // closed only after the read, yet "Dinheiro" must still be listed below.
    db::Recordset& rs = todos.ConsultarTodasRs();
    executar(QStringLiteral("DELETE FROM TipoRecebimento WHERE Cd_TipoRecebimento = 3"));
    sistema.FecharConexao(QStringLiteral("Teste"));

    QStringList nomes;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        nomes << rs.valor(QStringLiteral("Nm_TipoRecebimento")).paraString();
    EXPECT_EQ(nomes, (QStringList{"Cheque a vista", "Cheque pre", "Dinheiro"}));
    EXPECT_EQ(rs.ActiveConnection(), nullptr);
    sistema.AbrirConexao(QStringLiteral("Teste"));

    // An empty table gives a set without records, not an error.
    executar(QStringLiteral("DELETE FROM TipoRecebimento"));
    EXPECT_EQ(todos.ConsultarTodasRs().RecordCount(), 0);
}

// Types not offered at sale are listed too; the filler brackets the
// connection itself.
TEST_F(DALTipoRecebimentoTest, CarregarComboBoxPorNome)
{
    teste::ListaGravada lista;
    sistema.FecharConexao(QStringLiteral("Teste"));
    dal.CarregarComboBox(&lista);
    EXPECT_FALSE(aberta());
    sistema.AbrirConexao(QStringLiteral("Teste"));
    // A prompt entry with code 0 comes before the rows, which follow in order of name with their
    // codes.
    EXPECT_EQ(lista.itens(), (QStringList{"SELECIONE ->=0", "Cheque a vista=7", "Cheque pre=8", "Dinheiro=3"}));

    // The filter is passed as a complete clause, with its leading space and WHERE. No row matches
    // it, and the list ends up wholly empty: the earlier entries are gone and not even the prompt
    // is added.
    dal.CarregarComboBox(&lista, QStringLiteral(" WHERE Fl_DisNaVenda = 1 AND No_TipoPagamento = 9"));
    EXPECT_TRUE(lista.entradas.empty());
}

// Unlike Consultar, this member doesn't open the connection; its caller must. The error's source
// ends with the member's name, whatever comes before it.
TEST_F(DALTipoRecebimentoTest, TodosSemConexaoFalhaComAFonte)
{
    DALTiposRecebimento todos;
    todos.setObVOSistema(&sistema);
    sistema.FecharConexao(QStringLiteral("Teste"));
    const Erro e = erroDe([&] { todos.ConsultarTodasRs(); });
    EXPECT_EQ(e.numero(), ErroNumero::ConexaoInvalida);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALTiposRecebimento.ConsultarTodasRs"))) << e.fonte().toStdString();
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

}  // namespace
