/*
 * Checks how a DAL copies a record into a table row and back, using a small sample table declared
 * here. Properties and columns are paired by name, and the two sides differ on purpose in a few
 * names and types. The tests write through the fixture's dal and read back through a second DAL
 * with its own record, or by plain SELECT where a Null must be told from a default value.
 */
#include "BancoComCatalogo.h"

#include "DAL.h"
#include "DALModulo.h"
#include "Data.h"
#include "Erros.h"

namespace {

// Every value kind the row copies meet, a code field of each kind, a short
// and a long text column, a column the record lacks (Nm_SoNaTabela) and a
// property the table lacks (Ds_SoNoRegistro); Qt_Convertido is text in the
// record and a number in the table.
#define VOAMOSTRA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Cd_Amostra, vo::zero) \
    P(int32_t, Cd_Cliente, vo::zero) \
    P(QString, Cd_Texto, vo::zero) \
    P(uint8_t, No_Item, vo::zero) \
    P(int16_t, Qt_Itens, vo::zero) \
    P(Currency, Vl_Preco, vo::zero) \
    P(double, Tx_Fator, vo::zero) \
    P(float, Tx_Icms, vo::zero) \
    P(QDateTime, Dt_Movimento, vo::zero) \
    P(QDateTime, Dt_Inicio, vo::zero) \
    P(bool, Ic_Ativo, vo::zero) \
    P(QString, Qt_Convertido, vo::zero) \
    P(QString, Nm_Curto, vo::zero) \
    P(QString, Ds_Longo, vo::zero) \
    P(QString, Ds_SoNoRegistro, vo::zero)

// The property list is expanded here and again in VO_TABELA below, so a property added to the list
// reaches both. The constructor applies the defaults, so a new record starts from known values.
class VOAmostra : public ObjetoValor {
    VO_PROPRIEDADES(VOAMOSTRA_PROPRIEDADES)
public:
    VOAmostra() { Default(); }
};

VO_TABELA(VOAmostra, VOAMOSTRA_PROPRIEDADES)

void declararAmostra(Catalogo& c)
{
    using namespace tipos;
    // The widths matter to the tests: 10 forces a cut, while 2000 takes long text whole. Apart
    // from the two key columns the table accepts Null, which the empty dates and zeroed codes rely
    // on.
    c.tabela("Amostra")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Amostra", Long, NaoNulo)
        .coluna("Cd_Cliente", Long)
        .coluna("Cd_Texto", VarChar(10))
        .coluna("No_Item", tipos::Byte)
        .coluna("Qt_Itens", Integer)
        .coluna("Vl_Preco", Money)
        .coluna("Tx_Fator", tipos::Double)
        .coluna("Tx_Icms", Real)
        .coluna("Dt_Movimento", DateTime)
        .coluna("Dt_Inicio", DateTime)
        .coluna("Ic_Ativo", Bit)
        .coluna("Qt_Convertido", Integer)
        .coluna("Nm_Curto", VarChar(10))
        .coluna("Ds_Longo", VarChar(2000))
        .coluna("Nm_SoNaTabela", VarChar(10))
        .chave({"Cd_PessoaUsuaria", "Cd_Amostra"});
}

// The key named here must match the one declared for the table, since Consultar, Alterar and
// Existe find the row by it.
class DALAmostra : public DAL<VOAmostra> {
public:
    DALAmostra() : DAL("DALAmostra", "Amostra", {{{"Cd_PessoaUsuaria", "Cd_Amostra"}}}) {}
};

class CopiaDeLinhas : public BancoComCatalogo {
protected:
    CopiaDeLinhas() : BancoComCatalogo(declararAmostra) {}

    void SetUp() override
    {
        BancoComCatalogo::SetUp();
        // Each reader created in the tests is given this same sistema, as a DAL made by hand does
        // not have it yet.
        dal.setObVOSistema(&sistema);
    }

    // The record read back by its key into a fresh record.
    VOAmostra relido(int32_t empresa, int32_t codigo)
    {
        // A separate DAL ensures that nothing left in dal's record can pass for a value read. The
        // result is returned by value, as leitor ends with this method.
        DALAmostra leitor;
        leitor.setObVOSistema(&sistema);
        leitor.ObVO().Cd_PessoaUsuaria = empresa;
        leitor.ObVO().Cd_Amostra = codigo;
        return leitor.Consultar();
    }

    // Asks the table directly, because reading a Null leaves the property as it was and the record
    // cannot show the difference. The filter is on Cd_Amostra alone, whatever the company.
    bool nulo(const QString& coluna, int32_t codigo = 1)
    {
        return ler(QStringLiteral("SELECT %1 FROM Amostra WHERE Cd_Amostra = %2").arg(coluna).arg(codigo), coluna)
            .ehNull();
    }

    DALAmostra dal;
};

}  // namespace

TEST_F(CopiaDeLinhas, CadaTipoDeValorVoltaIgual)
{
    // The values sit at the edges of their types: 255 and -32768 are the limits of uint8_t and
    // int16_t, and the price uses four decimals. 0.1 + 0.2 is not exactly 0.3 in a double, so
    // losing the last digits on the way would show.
    VOAmostra& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Amostra = 1;
    vo.Cd_Cliente = 42;
    vo.Cd_Texto = QStringLiteral("A-7");
    vo.No_Item = 255;
    vo.Qt_Itens = -32768;
    vo.Vl_Preco = Currency::deDouble(-12345.6789);
    vo.Tx_Fator = 0.1 + 0.2;
    vo.Tx_Icms = 1.1f;
    vo.Dt_Movimento = Data::civil(QDate(2009, 3, 5), QTime(14, 5, 9));
    vo.Dt_Inicio = Data::civil(QDate(1900, 1, 1), QTime(0, 0));
    vo.Ic_Ativo = true;
    vo.Qt_Convertido = QStringLiteral("12");
    vo.Nm_Curto = QStringLiteral("D'ÁVILA");
    // The line break, quote, semicolon and dashes would upset a statement built by pasting the
    // text in as it stands.
    vo.Ds_Longo = QStringLiteral("linha 1\r\nlinha 2 ' ; --");
    vo.Ds_SoNoRegistro = QStringLiteral("fica no registro");
    dal.Incluir();

    const VOAmostra r = relido(1, 1);
    EXPECT_EQ(r.Cd_Cliente, 42);
    EXPECT_EQ(r.Cd_Texto, QStringLiteral("A-7"));
    EXPECT_EQ(r.No_Item, 255);
    EXPECT_EQ(r.Qt_Itens, -32768);
    EXPECT_EQ(r.Vl_Preco, Currency::deDouble(-12345.6789));
    EXPECT_EQ(r.Tx_Fator, 0.1 + 0.2);
    EXPECT_EQ(r.Tx_Icms, 1.1f);
    EXPECT_EQ(r.Dt_Movimento, vo.Dt_Movimento);
    EXPECT_EQ(r.Dt_Inicio, vo.Dt_Inicio) << "01/01/1900 00:00:00 itself is a date";
    EXPECT_TRUE(r.Ic_Ativo);
    // Compares with 1 in SQL, since a true stored as -1 would still read back as true in the
    // record.
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM Amostra WHERE Ic_Ativo = 1"), QStringLiteral("n")).paraLong(),
              1)
        << "true is stored as 1";
    EXPECT_EQ(r.Qt_Convertido, QStringLiteral("12"));
    EXPECT_EQ(r.Nm_Curto, QStringLiteral("D'ÁVILA"));
    EXPECT_EQ(r.Ds_Longo, vo.Ds_Longo);
    EXPECT_EQ(r.Ds_SoNoRegistro, QString()) << "a property the table lacks is neither written nor read";
    EXPECT_TRUE(nulo(QStringLiteral("Nm_SoNaTabela")));
}

TEST_F(CopiaDeLinhas, DataVaziaEHoraSozinhaViramNull)
{
    VOAmostra& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Amostra = 1;
    vo.Dt_Movimento = Data::zero();
    // 30/12/1899 is the day zero of OLE dates, so this value is a bare time of day, 14:00.
    vo.Dt_Inicio = Data::civil(QDate(1899, 12, 30), QTime(14, 0));
    dal.Incluir();
    EXPECT_TRUE(nulo(QStringLiteral("Dt_Movimento")));
    EXPECT_TRUE(nulo(QStringLiteral("Dt_Inicio")));

    VOAmostra r;
    r.Dt_Movimento = Data::civil(QDate(2001, 1, 1), QTime(0, 0));
    DALAmostra leitor;
    leitor.setObVOSistema(&sistema);
    // The empty deleter keeps the shared_ptr from freeing r, which lives on the stack. r is
    // declared before leitor and so outlives it. The key set afterwards still reaches the DAL,
    // which works on r itself.
    leitor.setObVO(std::shared_ptr<VOAmostra>(&r, [](VOAmostra*) {}));
    r.Cd_PessoaUsuaria = 1;
    r.Cd_Amostra = 1;
    leitor.Consultar();
    EXPECT_EQ(r.Dt_Movimento, Data::civil(QDate(2001, 1, 1), QTime(0, 0))) << "a Null column leaves the property";
}

TEST_F(CopiaDeLinhas, CodigosZeradosViramNullOuAEmpresaUsuaria)
{
    // A company code of 0 is replaced by the user company when the row is written, so the row must
    // come out with 7.
    empresa.setCd_PessoaUsuaria(7);
    VOAmostra& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 0;
    vo.Cd_Amostra = 3;
    vo.Cd_Cliente = 0;
    vo.Cd_Texto = QString();
    dal.Incluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_PessoaUsuaria FROM Amostra"), QStringLiteral("Cd_PessoaUsuaria")).paraLong(),
              7);
    EXPECT_TRUE(nulo(QStringLiteral("Cd_Cliente"), 3));
    EXPECT_TRUE(nulo(QStringLiteral("Cd_Texto"), 3));
    EXPECT_FALSE(nulo(QStringLiteral("Qt_Itens"), 3)) << "a zero that is not a code is written";
}

TEST_F(CopiaDeLinhas, TextoCortadoNaLarguraDaColuna)
{
    VOAmostra& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Amostra = 1;
    vo.Nm_Curto = QStringLiteral("ABCDEFGHIJKLMNO");
    // 1500 characters fit the 2000 of the column, so any cut here would come from the copy.
    vo.Ds_Longo = QString(1500, QLatin1Char('x'));
    dal.Incluir();
    const VOAmostra r = relido(1, 1);
    EXPECT_EQ(r.Nm_Curto, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(r.Ds_Longo.size(), 1500) << "a column of 1000 or more takes the whole text";
}

TEST_F(CopiaDeLinhas, ValorQueOCampoRecusaDeixaOCampoEACopiaSegue)
{
    VOAmostra& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Amostra = 1;
    // Text that is no number cannot go into the integer column. Incluir still succeeds, the column
    // stays Null, and Nm_Curto, which comes later in the property list, is written.
    vo.Qt_Convertido = QStringLiteral("abc");
    vo.Nm_Curto = QStringLiteral("depois");
    dal.Incluir();
    EXPECT_TRUE(nulo(QStringLiteral("Qt_Convertido")));
    EXPECT_EQ(relido(1, 1).Nm_Curto, QStringLiteral("depois"));
}

TEST_F(CopiaDeLinhas, AlterarReescreveALinhaDaChave)
{
    VOAmostra& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Amostra = 1;
    vo.Vl_Preco = Currency::deDouble(1.5);
    dal.Incluir();
    // Inserts the same record again under code 2, giving a neighbour row that Alterar must leave
    // at 1.5.
    vo.Cd_Amostra = 2;
    dal.Incluir();

    vo.Cd_Amostra = 1;
    vo.Vl_Preco = Currency::deDouble(9.99);
    vo.Dt_Movimento = Data::zero();
    dal.Alterar();
    EXPECT_EQ(relido(1, 1).Vl_Preco, Currency::deDouble(9.99));
    EXPECT_EQ(relido(1, 2).Vl_Preco, Currency::deDouble(1.5));
    EXPECT_TRUE(dal.Existe());
    vo.Cd_Amostra = 9;
    EXPECT_FALSE(dal.Existe());
    // With a zero in the key Existe answers false instead of raising an error.
    vo.Cd_Amostra = 0;
    EXPECT_FALSE(dal.Existe()) << "no key, no row";
}

TEST_F(CopiaDeLinhas, ChavesGeradasSoComCampoSequencial)
{
    dal.ObVO().Cd_Amostra = 5;
    db::Recordset rs;
    // The table is empty; the recordset is opened only because pegarValorCamposSequencial takes
    // one. As DALAmostra has no sequential field, the call returns false and code 5 stays as set.
    rs.Open(QStringLiteral("SELECT * FROM Amostra"), &sistema.ConnectionDb(), db::adOpenStatic, db::adLockOptimistic);
    EXPECT_FALSE(dal.temCampoSequencial());
    EXPECT_FALSE(DALModulo::pegarValorCamposSequencial(dal, rs));
    EXPECT_EQ(dal.ObVO().Cd_Amostra, 5);
}
