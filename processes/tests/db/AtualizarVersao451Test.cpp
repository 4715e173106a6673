/*
 * Takes a test database from version 450 to 451 and checks the default invoice layout the step
 * writes: one form row and forty field rows, for the loaded company only. The fixture prepares two
 * companies and chooses the loaded one before atualizarAte(451) runs; formularios and campos then
 * return the stored rows as text joined by bars. One test varies the company, the other the tables
 * that already exist when the step begins.
 */
#include "Erro.h"
#include "PassoDeAtualizacao.h"

namespace {

class AtualizarVersao451 : public PassoDeAtualizacao {
protected:
    // Another user company, the one the program loads being `carregada`.
    bool naVersao450(int32_t carregada)
    {
        if (!naVersao(450))
            return false;
        semVerificar(
            {"INSERT INTO Pessoa (Cd_Pessoa) VALUES (2)", "INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"});
        // This code decides which company receives the layout, so it has to be set before the step
        // runs.
        sistema->ObVO().Cd_PessoaUsuaria = carregada;
        return true;
    }
    // There is no ORDER BY because the tests expect exactly one row; a row for the other company
    // would make the comparison fail.
    QStringList formularios()
    {
        return linhas(QStringLiteral(
            "SELECT Cd_PessoaUsuaria, Qt_LarguraPapel, Qt_ComprimentoPapel, Qt_DistanciaDoTopoUltimoItem, "
            "Qt_DistanciaDoTopoPrimeiroItem, Qt_DistanciaDoTopoLinhaObservacao, No_LocalNFCanhoto "
            "FROM LayOutNotaFiscalSaida"));
    }
    // The filter goes into the SQL as it is, between the table name and ORDER BY, so it must be a
    // whole WHERE clause or empty, which returns the rows of every company.
    QStringList campos(const char* filtro = "")
    {
        return linhas(
            QStringLiteral("SELECT Cd_PessoaUsuaria, Nm_Campo, Qt_Caracter, Qt_DistanciaEsquerdaEmMilimetro, "
                           "Qt_DistanciaTopoEmMilimetro FROM LayOutCamposNotaFiscalSaida %1 ORDER BY Nm_Campo")
                .arg(QLatin1String(filtro)));
    }
};

// The layout row and the forty field rows for the company the program
// loaded, none for the other one; a few field rows checked by place.
TEST_F(AtualizarVersao451, LayOutPadraoDaEmpresaCarregada)
{
    for (const int32_t carregada : {1, 2}) {
        SCOPED_TRACE(carregada);
        // Each turn prepares version 450 again, since the previous one ended at 451. A skip here
        // leaves the whole test, not just this turn.
        if (!naVersao450(carregada))
            GTEST_SKIP() << "banco de teste indisponivel";
        atualizarAte(451);
        EXPECT_EQ(versao(), 451);
        EXPECT_EQ(formularios(), QStringList{QStringLiteral("%1|8000|0|111|52|115|1").arg(carregada)});
        const QStringList todos = campos();
        EXPECT_EQ(todos.size(), 40);
        // The bar in the prefix keeps company 1 from matching a code such as 12. Sections count
        // from zero, so section 2 of "1|Cd_Cfop|0|34|16" is the "0" of Qt_Caracter. An empty list
        // would pass all_of, which is why the size is checked as well.
        EXPECT_TRUE(std::all_of(todos.begin(), todos.end(), [&](const QString& c) {
            return c.startsWith(QStringLiteral("%1|").arg(carregada)) && c.section(QLatin1Char('|'), 2, 2) == "0";
        }));
        // Rows come back by field name, not in the order of the IN list, so X is last. The %1 in
        // each expected row becomes the loaded company's code.
        EXPECT_EQ(campos("WHERE Nm_Campo IN ('X', 'Cd_Cfop', 'Tx_Icms', 'Vl_IPI', 'Dt_Vencimento')"),
                  (QStringList{QStringLiteral("%1|Cd_Cfop|0|34|16"), QStringLiteral("%1|Dt_Vencimento|0|43|176"),
                               QStringLiteral("%1|Tx_Icms|0|141|0"), QStringLiteral("%1|Vl_IPI|0|80|139"),
                               QStringLiteral("%1|X|0|99|0")})
                      .replaceInStrings(QStringLiteral("%1"), QString::number(carregada)));
        const auto tabelaCampos = tabela(QStringLiteral("LayOutCamposNotaFiscalSaida"));
        EXPECT_EQ(minusculas(tabelaCampos->chave), minusculas({"Cd_PessoaUsuaria", "Nm_Campo"}));
        // An ASSERT, because the next line reads element 0 and must not run on an empty list.
        ASSERT_EQ(tabelaCampos->estrangeiras.size(), 1);
        EXPECT_EQ(tabelaCampos->estrangeiras[0].tabelaPai.toLower(), QStringLiteral("layoutnotafiscalsaida"));
    }
}

// The first three statements pass over a form table already there, with or
// without its key and foreign key; a field table already there, or a later
// column of the form table, fails the step and leaves the version at 450.
TEST_F(AtualizarVersao451, TabelasJaExistentes)
{
    const struct {
        const char* caso;
        QStringList antes;
        // Whether the step is expected to complete over the tables that `antes` creates.
        bool conclui;
    } casos[] = {
        {"formulario",
         {"CREATE TABLE LayOutNotaFiscalSaida (Cd_PessoaUsuaria INTEGER NOT NULL, Qt_LarguraPapel INTEGER NOT NULL, "
          "Qt_ComprimentoPapel INTEGER NOT NULL)"},
         true},
        {"formulario com chave",
         {"CREATE TABLE LayOutNotaFiscalSaida (Cd_PessoaUsuaria INTEGER NOT NULL PRIMARY KEY, Qt_LarguraPapel INTEGER "
          "NOT NULL, Qt_ComprimentoPapel INTEGER NOT NULL, FOREIGN KEY (Cd_PessoaUsuaria) REFERENCES EmpresaUsuaria)"},
         true},
        {"coluna posterior",
         {"CREATE TABLE LayOutNotaFiscalSaida (Cd_PessoaUsuaria INTEGER NOT NULL PRIMARY KEY, Qt_LarguraPapel INTEGER "
          "NOT NULL, Qt_ComprimentoPapel INTEGER NOT NULL, No_LocalNFCanhoto INTEGER)"},
         false},
        {"campos", {"CREATE TABLE LayOutCamposNotaFiscalSaida (Cd_PessoaUsuaria INTEGER NOT NULL)"}, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        if (!naVersao450(1))
            GTEST_SKIP() << "banco de teste indisponivel";
        for (const QString& sql : caso.antes) executar(sql);
        // A failing case ends here: the checks further down read columns and rows that only a
        // completed step provides.
        if (!caso.conclui) {
            EXPECT_THROW(atualizarAte(451), Erro);
            EXPECT_EQ(versao(), 450);
            continue;
        }
        atualizarAte(451);
        EXPECT_EQ(versao(), 451);
        // The form tables of the completing cases start with three columns, while this query reads
        // four more, so it also proves that the step added them and filled the row.
        EXPECT_EQ(formularios(), QStringList{"1|8000|0|111|52|115|1"});
        EXPECT_EQ(campos().size(), 40);
        // The first case creates its table without a key, so there the key found here comes from
        // the step.
        EXPECT_EQ(minusculas(tabela(QStringLiteral("LayOutNotaFiscalSaida"))->chave), QStringList{"cd_pessoausuaria"});
    }
}

}  // namespace
