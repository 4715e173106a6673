#include "BancoDeFinancas.h"

#include "Connection.h"
#include "DALDespesa.h"

namespace {

// Expense 7 (sequence 70, two items) paid by payment 5 through bank entry
// 200 and by payment 8 through person 10's entry 300, with payable 1 (debit
// 30) and two tax rows; expense 9 has nothing tied.
class Despesas : public FinancasComDAL<DALDespesa> {
protected:
    void dados() override
    {
        executar(QStringLiteral("UPDATE Despesa SET Cd_SeqDespesa = No_Despesa * 10"));
        for (int item : {2, 1})
            executar(QStringLiteral("INSERT INTO ItemDespesa (Cd_PessoaUsuaria, Cd_SeqDespesa, No_ItemDespesa, "
                                    "Vl_Lancamento) VALUES (1, 70, %1, 5)")
                         .arg(item));
        for (int pagamento : {5, 8})
            executar(QStringLiteral("INSERT INTO PagamentoDeDespesa (Cd_PessoaUsuaria, No_Despesa, Cd_Pagamento) "
                                    "VALUES (1, 7, %1)").arg(pagamento));
        lancamentoBancario(200, 500, 3);
        executar(QStringLiteral("INSERT INTO PagamentoPorLanCcBancaria (Cd_PessoaUsuaria, Cd_Pagamento, "
                                "No_LanCcBancaria) VALUES (1, 5, 200)"));
        lancamentoDePessoa(10, "2024-03-01 00:00:00", 300, "-10");
        executar(QStringLiteral("INSERT INTO PagamentoPorLanCcPessoa (Cd_Pessoa, Dt_Lancamento, No_LancamentoCcPessoa, "
                                "Cd_PessoaUsuaria, Cd_Pagamento) VALUES (10, '2024-03-01 00:00:00', 300, 1, 8)"));
        executar(QStringLiteral("UPDATE ContaAPagar SET Vl_Debito = 30 WHERE No_ContasAPagar = 1"));
        executar(QStringLiteral("INSERT INTO ContaAPagarDeDespesa (Cd_PessoaUsuaria, No_ContasAPagar, No_Despesa) "
                                "VALUES (1, 1, 7)"));
        executar(QStringLiteral("INSERT INTO CFOP (Cd_Cfop, Ds_Cfop) VALUES (5102, 'Venda de mercadoria')"));
        for (const char* taxa : {"12", "18"})
            executar(QStringLiteral("INSERT INTO TributosDespesa (Cd_PessoaUsuaria, No_Despesa, Cd_Cfop, "
                                    "No_SitTributaria, Tx_Icms, Vl_Icms, Vl_TotalItem) "
                                    "VALUES (1, 7, 5102, '000', %1, 1, 40)").arg(QLatin1String(taxa)));
    }
    void despesa(int numero)
    {
        dal.ObVO().Cd_PessoaUsuaria = 1;
        dal.ObVO().No_Despesa = numero;
        dal.ObVO().Cd_SeqDespesa = numero * 10;
    }
    // Each row of a key query as its columns' values joined by "/".
    static QStringList linhas(db::Recordset rs, const QStringList& campos)
    {
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList valores;
            for (const QString& campo : campos)
                valores << (rs.valor(campo).ehNull() ? QStringLiteral("Null") : rs.valor(campo).paraString());
            r << valores.join(QLatin1Char('/'));
        }
        return r;
    }
    QStringList contrapartida()
    {
        db::Recordset rs = dal.ObterContrapartidaRs();
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QString::number(rs.valor(QStringLiteral("SomaDeVl_Pagamento")).paraCurrency().paraDouble());
        return r;
    }

    const QStringList chaveDeCaixa{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("No_Despesa"),
                                   QStringLiteral("Cd_Pagamento"), QStringLiteral("No_LancamentoCaixaGeral")};
};

}  // namespace

TEST_F(Despesas, ExcluirSemAChaveTodaNaoApagaNada)
{
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().Cd_SeqDespesa = 70;
    EXPECT_EQ(terminoDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(contar(QStringLiteral("ItemDespesa")), 2);
    EXPECT_EQ(dal.ObVO().Cd_SeqDespesa, 0);
    // The items go by the sequence number alone, whatever their company.
    executar(QStringLiteral("INSERT INTO ItemDespesa (Cd_PessoaUsuaria, Cd_SeqDespesa, No_ItemDespesa, Vl_Lancamento) "
                            "VALUES (2, 90, 1, 5)"));
    despesa(9);
    dal.Excluir();
    EXPECT_EQ(contar(QStringLiteral("ItemDespesa WHERE Cd_SeqDespesa = 90")), 0);
    EXPECT_EQ(contar(QStringLiteral("Despesa WHERE No_Despesa = 9")), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemDespesa WHERE Cd_SeqDespesa = 70")), 2);
}

// Two rows always: the payments, then the payables' debit negated.
TEST_F(Despesas, ContrapartidaSempreDuasLinhas)
{
    despesa(7);
    EXPECT_EQ(contrapartida(), (QStringList{QStringLiteral("20"), QStringLiteral("-30")}));
    despesa(9);
    EXPECT_EQ(contrapartida(), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(Despesas, TributosESuaSoma)
{
    despesa(7);
    EXPECT_EQ(dal.TributosDespesaRs().RecordCount(), 2);
    EXPECT_EQ(dal.ObterValorTributosRs().valor(QStringLiteral("SomaDeVl_TotalItem")).paraCurrency(), Currency::deInteiro(80));
    despesa(9);
    EXPECT_TRUE(dal.TributosDespesaRs().Eof());
    db::Recordset soma = dal.ObterValorTributosRs();
    EXPECT_EQ(soma.RecordCount(), 1);
    EXPECT_TRUE(soma.valor(QStringLiteral("SomaDeVl_TotalItem")).ehNull());
}

// Without links the cash key query gives one row with Null payment and
// entry, the others none; a missing expense gives none anywhere.
TEST_F(Despesas, ChavesSemLigacao)
{
    despesa(9);
    EXPECT_EQ(linhas(dal.ObterChavesParaExclusaoLancamentoCaixa(), chaveDeCaixa),
              QStringList{QStringLiteral("1/9/Null/Null")});
    EXPECT_TRUE(dal.ObterChavesParaExclusaoLancamentoContaBancaria().Eof());
    EXPECT_TRUE(dal.ObterChavesParaExclusaoLancamentoContaCorrentePessoa().Eof());
    EXPECT_TRUE(dal.ObterChavesParaExclusaoContaAPagar().Eof());
    despesa(99);
    EXPECT_TRUE(dal.ObterChavesParaExclusaoLancamentoCaixa().Eof());
}

// A bank link whose entry is missing (the foreign keys refuse it, so it is
// set down with their checks off) is left out of the bank keys and given by
// the cash query with a Null cash entry.
TEST_F(Despesas, LigacaoBancariaSemLancamento)
{
    executar(QStringLiteral("INSERT INTO PagamentoDeDespesa (Cd_PessoaUsuaria, No_Despesa, Cd_Pagamento) VALUES (1, 7, 6)"));
    const bool postgres = sistema.Cd_BD == 21;
    executar(postgres ? QStringLiteral("SET session_replication_role = replica") : QStringLiteral("PRAGMA foreign_keys = OFF"));
    executar(QStringLiteral("INSERT INTO PagamentoPorLanCcBancaria (Cd_PessoaUsuaria, Cd_Pagamento, No_LanCcBancaria) "
                            "VALUES (1, 6, 999)"));
    executar(postgres ? QStringLiteral("SET session_replication_role = DEFAULT") : QStringLiteral("PRAGMA foreign_keys = ON"));
    despesa(7);
    EXPECT_EQ(linhas(dal.ObterChavesParaExclusaoLancamentoContaBancaria(),
                     {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("No_Despesa"), QStringLiteral("Cd_Pagamento"),
                      QStringLiteral("No_LanCcBancaria")}),
              QStringList{QStringLiteral("1/7/5/200")});
    QStringList caixa = linhas(dal.ObterChavesParaExclusaoLancamentoCaixa(), chaveDeCaixa);
    caixa.sort();
    EXPECT_EQ(caixa, (QStringList{QStringLiteral("1/7/5/Null"), QStringLiteral("1/7/6/Null"), QStringLiteral("1/7/8/Null")}));
    EXPECT_EQ(linhas(dal.ObterChavesParaExclusaoLancamentoContaCorrentePessoa(),
                     {QStringLiteral("No_Despesa"), QStringLiteral("Cd_Pagamento"), QStringLiteral("Cd_Pessoa"),
                      QStringLiteral("No_LancamentoCcPessoa")}),
              QStringList{QStringLiteral("7/8/10/300")});
    EXPECT_EQ(linhas(dal.ObterChavesParaExclusaoContaAPagar(), {QStringLiteral("No_ContasAPagar")}),
              QStringList{QStringLiteral("1")});
}

// The posting lists read after the connection closed; the items stay on it.
TEST_F(Despesas, ListasDesligadasEItensNaConexao)
{
    despesa(7);
    db::Recordset& itens = dal.rsItens();
    EXPECT_EQ(itens.ActiveConnection(), &sistema.ConnectionDb());
    EXPECT_EQ(linhas(std::move(itens), {QStringLiteral("No_ItemDespesa")}), (QStringList{"1", "2"}));
    db::Recordset banco = dal.LanCCBancariaRs();
    db::Recordset pessoa = dal.ContaCorrenteRs();
    db::Recordset caixa = dal.CaixaGeralRs();
    db::Recordset contas = dal.ContasAPagarRs();
    sistema.FecharConexao(QStringLiteral("Teste"));
    EXPECT_EQ(linhas(std::move(banco), {QStringLiteral("No_LanCcBancaria"), QStringLiteral("Nm_TipoLanCcBancaria")}),
              QStringList{QStringLiteral("200/TIPO 3")});
    EXPECT_EQ(linhas(std::move(pessoa), {QStringLiteral("No_LancamentoCcPessoa"), QStringLiteral("Cd_Pagamento")}),
              QStringList{QStringLiteral("300/8")});
    EXPECT_TRUE(caixa.Eof() && caixa.BOF());
    EXPECT_EQ(linhas(std::move(contas), {QStringLiteral("No_ContasAPagar"), QStringLiteral("Vl_Debito")}).size(), 1);
    sistema.AbrirConexao(QStringLiteral("Teste"));
}
