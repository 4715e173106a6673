/*
 * Checks the reads that fetch a shift's rows from a point of sale's own file. The fixture builds
 * that file with the catalogue's tables, fills it through terminal and closes it; each DALCaixa
 * read then receives strConexao and takes the shift from dal.ObVO(). Coupons lead to the items,
 * fuellings, stock entries, customers, vehicles and receipts that belong to them. The station's
 * connection in sistema is separate, and the tests check that the reads leave it as they found it.
 */
#include "BancoComCatalogo.h"

#include "Connection.h"
#include "DALCaixa.h"
#include "DALModulo.h"
#include "Data.h"

#include <QTemporaryDir>

namespace {

// A point of sale's own SQLite file, with the station on the engine under
// test: shift 4 has coupons 1 (deleted, customer 20, vehicle ABC1234, a
// fuelling item and a stock item), 2 (customer 20, a receipt) and 3 (no
// customer); coupon 4 of customer 20 is shift 5's; receipt 9 is a supply of
// shift 4 without a link.
class DALCaixaImportacaoTest : public BancoComDAL<DALCaixa> {
protected:
    void dados() override
    {
        // A failed ASSERT returns from dados() at once, so nothing is written without a valid
        // folder.
        ASSERT_TRUE(pasta.isValid());
        strConexao = QStringLiteral("Provider=SQLite;Data Source=\"%1\";").arg(pasta.path() + QStringLiteral("/pdv.db"));
        db::Connection::criarBancoSQLite(pasta.path() + QStringLiteral("/pdv.db"));
        terminal.setConnectionString(strConexao);
        terminal.Open();
        CriadorBanco(catalogo).criar(terminal);
        // The date comes back as a ready SQL literal, which is why it goes into the statements
        // without quotes.
        const QString dia = DALModulo::DateSemHoraToSql(Data::civil(QDate(2026, 12, 17)));
        for (const QString& sql : {
                 QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (20, 'CLIENTE A')"),
                 QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 20)"),
                 QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo) VALUES (1, 'ABC1234')"),
                 QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES (1, 3, 'OLEO')"),
                 QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto) VALUES (1, 70, 3)"),
                 QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, Vl_Total) VALUES (1, 50, 30)"),
                 QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, Vl_Total) VALUES (1, 51, 40)"),
             })
            terminal.Execute(sql);
        cupom(1, 4, "20", "'ABC1234'", "1");
        cupom(2, 4, "20", "NULL", "0");
        cupom(3, 4, "NULL", "NULL", "0");
        // Same customer and vehicle as coupon 1 but another shift, with its own fuelling 51: a
        // read that forgot the shift would return extra rows.
        cupom(4, 5, "20", "'ABC1234'", "0");
        item(1, 1, "50", "NULL");
        item(1, 2, "NULL", "70");
        item(3, 1, "NULL", "NULL");
        item(4, 1, "51", "NULL");
        terminal.Execute(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_Caixa, Vl_Recebimento) "
                                        "VALUES (1, 8, 4, 25)"));
        terminal.Execute(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_Caixa, Vl_Recebimento, "
                                        "Ic_Suprimento) VALUES (1, 9, 4, 100, 1)"));
        terminal.Execute(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                        "Dt_Emissao, No_Recebimento) VALUES (1, 1, 2, %1, 8)")
                             .arg(dia));
        // Closed so that the reads depend only on the connection string and on what is stored in
        // the file.
        terminal.Close();
        dal.ObVO().Cd_PessoaUsuaria = 1;
        dal.ObVO().Cd_Caixa = 4;
    }

    // cliente, veiculo and excluido are pasted in as SQL text, so a caller can pass NULL and must
    // quote strings itself. The last three go in through a single arg call, which does not look
    // for place markers inside the values it inserts.
    void cupom(int numero, int caixa, const char* cliente, const char* veiculo, const char* excluido)
    {
        terminal.Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                        "Dt_Emissao, Cd_Caixa, Cd_Cliente, Cd_Veiculo, Ic_Excluido) "
                                        "VALUES (1, 1, %1, %2, %3, %4, %5, %6)")
                             .arg(numero)
                             .arg(DALModulo::DateSemHoraToSql(Data::civil(QDate(2026, 12, 17))))
                             .arg(caixa)
                             .arg(QLatin1String(cliente), QLatin1String(veiculo), QLatin1String(excluido)));
    }

    // An item refers to a fuelling, to a stock entry or, as for coupon 3, to neither; the unused
    // one is passed as NULL.
    void item(int cupomDoItem, int noItem, const char* abastecimento, const char* cardex)
    {
        terminal.Execute(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                        "Dt_Emissao, No_Item, Cd_Produto, Cd_Abastecimento, Cd_LancamentoCardex) "
                                        "VALUES (1, 1, %1, %2, %3, 3, %4, %5)")
                             .arg(cupomDoItem)
                             .arg(DALModulo::DateSemHoraToSql(Data::civil(QDate(2026, 12, 17))))
                             .arg(noItem)
                             .arg(QLatin1String(abastecimento), QLatin1String(cardex)));
    }

    // Takes the recordset by value so that a read's result can be passed straight in. The values
    // are sorted as text, which hides the order of the rows.
    static QStringList valores(db::Recordset rs, const char* coluna)
    {
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.valor(QLatin1String(coluna)).paraString();
        r.sort();
        return r;
    }

    // Removes the folder with the file when destroyed. Members are destroyed in reverse order, so
    // terminal, declared later, goes first and no longer holds the file by then.
    QTemporaryDir pasta;
    QString strConexao;
    db::Connection terminal;
};

TEST_F(DALCaixaImportacaoTest, LinhasDoTurnoLidasDoArquivoDoTerminal)
{
    sistema.FecharConexao(QStringLiteral("Teste"));  // the station's connection plays no part
    // Deleted coupon 1 is included, and so are its items, fuelling, stock entry and vehicle in the
    // reads below.
    EXPECT_EQ(valores(dal.rsCupomFiscal(strConexao), "No_CupomFiscal"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(valores(dal.rsItemCupomFiscal(strConexao), "No_CupomFiscal"), (QStringList{"1", "1", "3"}));
    EXPECT_EQ(valores(dal.rsAbastecimento(strConexao), "Cd_Abastecimento"), (QStringList{"50"}));
    EXPECT_EQ(valores(dal.rsCardex(strConexao), "Cd_LancamentoCardex"), (QStringList{"70"}));
    // One row per coupon with a customer, not per person: coupons 1 and 2 both name customer 20,
    // and coupon 3 adds none. Whoever stores these rows must expect duplicates.
    EXPECT_EQ(valores(dal.rsPessoa(strConexao), "Nm_Pessoa"), (QStringList{"CLIENTE A", "CLIENTE A"}));
    EXPECT_EQ(valores(dal.rsCliente(strConexao), "Nm_Pessoa"), (QStringList{"CLIENTE A", "CLIENTE A"}));
    EXPECT_EQ(valores(dal.rsVeiculo(strConexao), "Cd_Veiculo"), (QStringList{"ABC1234"}));
    // Receipt 9 is of the same shift but has no link to a coupon, so it is left out.
    EXPECT_EQ(valores(dal.rsRecebimento(strConexao), "No_Recebimento"), (QStringList{"8"}));
    EXPECT_EQ(valores(dal.rsRecebimentoCupom(strConexao), "No_CupomFiscal"), (QStringList{"2"}));
    EXPECT_FALSE(aberta());

    // Shift 0 gives an empty recordset and no error.
    dal.ObVO().Cd_Caixa = 0;
    EXPECT_EQ(dal.rsCupomFiscal(strConexao).RecordCount(), 0);
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

TEST_F(DALCaixaImportacaoTest, ArquivoSemTabelaFalhaNomeandoOMembro)
{
    // The file exists but has no tables, so the connection opens and it is the query that fails.
    const QString vazio = pasta.path() + QStringLiteral("/vazio.db");
    db::Connection::criarBancoSQLite(vazio);
    const Erro e = teste::erroDe([&] { dal.rsVeiculo(QStringLiteral("Provider=SQLite;Data Source=\"%1\";").arg(vazio)); });
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALCaixa.rsVeiculo"))) << e.fonte().toStdString();
    EXPECT_TRUE(aberta()) << "the caller's connection stays open";
}

}  // namespace
