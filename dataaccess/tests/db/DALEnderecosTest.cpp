/*
 * Checks the data access of states, street types and streets: which key each operation accepts,
 * which error a missing key or row raises, and what the record holds afterwards. Each DAL works on
 * one record of its own, reached through ObVO(); a test fills it, calls the operation and reads
 * the result from that same record. Since the record outlives each call, it is set back with
 * Default() before a new case is filled in.
 */
#include "BancoComCatalogo.h"

#include "DALLogradouro.h"
#include "DALTipoLogradouro.h"
#include "DALUF.h"

namespace {

using teste::erroDe;

class DALUFTest : public BancoComDAL<DALUF> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (35, 'SP', 'São Paulo')"));
        executar(QStringLiteral("INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (256, 'RJ', 'Rio de Janeiro')"));
    }
    // Returns the DAL's own record, not a copy, so a caller can go on setting fields on the
    // result, as in uf(0, "XX").Nm_UF, and the next operation sees them.
    VOUF& uf(int32_t codigo, const char* sigla)
    {
        VOUF& vo = dal.ObVO();
        vo.Default();
        vo.setCd_UF(codigo);
        vo.Ds_SiglaUF = QLatin1String(sigla);
        return vo;
    }
};

// Without a code the abbreviation finds the state; with one, the code alone.
TEST_F(DALUFTest, ConsultarPorCodigoOuPelaSigla)
{
    const struct {
        int32_t codigo;
        const char* sigla;
        int32_t lido;
        const char* nome;
    } casos[] = {
        {0, "SP", 35, "São Paulo"},
        {35, "RJ", 35, "São Paulo"},  // the stored abbreviation replaces the given one
        {256, "", 256, "Rio de Janeiro"},  // a low byte of 0 is still a code
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sigla);
        VOUF& vo = uf(c.codigo, c.sigla);
        // Consultar hands back the same object it filled, which is why vo can be read below
        // without another ObVO().
        EXPECT_EQ(&dal.Consultar(), &vo);
        EXPECT_EQ(vo.Cd_UF(), c.lido);
        EXPECT_EQ(vo.Nm_UF, QString::fromUtf8(c.nome));
        EXPECT_EQ(vo.Ds_SiglaUF, c.lido == 35 ? QStringLiteral("SP") : QStringLiteral("RJ"));
    }
}

TEST_F(DALUFTest, ConsultarSemChaveOuSemLinha)
{
    for (const bool restaurar : {false, true}) {
        SCOPED_TRACE(restaurar);
        // The name is a marker: it survives the failure when restaurar is false and is gone when
        // it is true.
        uf(0, "").Nm_UF = QStringLiteral("guardado");
        EXPECT_EQ(erroDe([&] { dal.Consultar(restaurar); }).numero(), ErroNumero::ChaveNaoInformada);
        EXPECT_EQ(dal.ObVO().Nm_UF, restaurar ? QString() : QStringLiteral("guardado"));

        // An abbreviation counts as a key, so an unknown one gives "not found" rather than "key
        // not given".
        uf(0, "XX").Nm_UF = QStringLiteral("guardado");
        const Erro e = erroDe([&] { dal.Consultar(restaurar); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_TRUE(e.descricao().endsWith(QLatin1String("(UF)"))) << e.descricao().toStdString();
        EXPECT_EQ(dal.ObVO().Ds_SiglaUF, restaurar ? QString() : QStringLiteral("XX"));
    }
}

// Only the code selects the row to change or delete.
TEST_F(DALUFTest, AlterarEExcluirPedemOCodigo)
{
    // SP exists in the table, so a change by abbreviation would have found a row; the call must
    // refuse instead.
    uf(0, "SP");
    EXPECT_EQ(erroDe([&] { dal.Alterar(); }).numero(), ErroNumero::ChaveNaoInformada);
    // Filled again so that the check on Excluir does not depend on what the failed Alterar left in
    // the record.
    uf(0, "SP");
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);

    // Only 0 means "no code": a negative one is inserted, changed and deleted like the rest.
    uf(-7, "MG").Nm_UF = QStringLiteral("Minas Gerais");
    dal.Incluir();
    uf(-7, "MG").Nm_UF = QStringLiteral("Minas");
    dal.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_UF FROM UF WHERE Cd_UF = -7"), QStringLiteral("Nm_UF")).paraString(),
              QStringLiteral("Minas"));
    dal.Excluir();
    // The two seeded states remain, so the delete took the row of code -7 and nothing else.
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM UF"), QStringLiteral("n")).paraLong(), 2);
    EXPECT_FALSE(dal.temCampoSequencial());
}

class DALTipoLogradouroTest : public BancoComDAL<DALTipoLogradouro> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO TipoLogradouro (Cd_TipoLogradouro, Nm_TipoLogradouro, "
                                "Ds_AbreviadoTipoLogradouro) VALUES (12, 'Avenida', 'Av')"));
        // The doubled quote is SQL's escape; the stored name is Travessa d'Água. Looking it up by
        // name works only if the DAL escapes the quote in its own statement too.
        executar(QStringLiteral("INSERT INTO TipoLogradouro (Cd_TipoLogradouro, Nm_TipoLogradouro, "
                                "Ds_AbreviadoTipoLogradouro) VALUES (13, 'Travessa d''Água', 'Tv')"));
    }
};

TEST_F(DALTipoLogradouroTest, ConsultarPeloNomeSemCodigo)
{
    const struct {
        int32_t codigo;
        const char* nome;
        int32_t lido;
        const char* abreviado;
    } casos[] = {{0, "Travessa d'Água", 13, "Tv"}, {12, "Travessa d'Água", 12, "Av"}};
    // The first case has no code and finds row 13 by name; the second gives code 12 with the name
    // of row 13, and the code wins.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        VOTipoLogradouro& vo = dal.ObVO();
        vo.Default();
        vo.Cd_TipoLogradouro = c.codigo;
        // The literal holds accented letters in UTF-8, which QLatin1String would turn into the
        // wrong characters; the abbreviations are plain ASCII.
        vo.Nm_TipoLogradouro = QString::fromUtf8(c.nome);
        dal.Consultar();
        EXPECT_EQ(vo.Cd_TipoLogradouro, c.lido);
        EXPECT_EQ(vo.Ds_AbreviadoTipoLogradouro, QLatin1String(c.abreviado));
    }
    dal.ObVO().Default();
    // Avenida is the name of row 12, so a delete that fell back on the name would succeed here.
    dal.ObVO().Nm_TipoLogradouro = QStringLiteral("Avenida");
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada) << "no delete by name";
    EXPECT_TRUE(dal.nomeCamposSequencial().isEmpty());
}

class DALLogradouroTest : public BancoComDAL<DALLogradouro> {
protected:
    void dados() override
    {
        // 70000 is above 65535, so a code cut to 16 bits on the way would miss this row.
        executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade, Cd_TipoLogradouro) "
                                "VALUES (70000, 'Rua das Flores', 10, 12)"));
    }
    // The name differs from the stored Rua das Flores on purpose: if a call loads the row into the
    // record, the name gives it away.
    VOLogradouro& rua(int32_t codigo)
    {
        VOLogradouro& vo = dal.ObVO();
        vo.Default();
        vo.Cd_Logradouro = codigo;
        vo.Nm_Logradouro = QStringLiteral("outro nome");
        return vo;
    }
};

// Existe looks and never writes; a missing code is an error, not a no.
TEST_F(DALLogradouroTest, ExisteNaoTocaNoRegistro)
{
    rua(70000);
    EXPECT_TRUE(dal.Existe());
    EXPECT_EQ(dal.ObVO().Nm_Logradouro, QStringLiteral("outro nome"));
    // A negative code is a proper key with no row, hence a plain false; only 0 below raises the
    // error.
    rua(-5);
    EXPECT_FALSE(dal.Existe());

    rua(0);
    const Erro e = erroDe([&] { dal.Existe(); });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("DALLogradouro.Existe")));
    EXPECT_EQ(dal.ObVO().Nm_Logradouro, QStringLiteral("outro nome")) << "not reset, unlike Excluir";
}

TEST_F(DALLogradouroTest, AlterarGuardaOCodigoEConsultarSemLinha)
{
    rua(70000).setCd_Cidade(20);
    dal.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Cidade FROM Logradouro WHERE Cd_Logradouro = 70000"),
                  QStringLiteral("Cd_Cidade"))
                  .paraLong(),
              20);
    rua(71);
    const Erro e = erroDe([&] { dal.Consultar(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.descricao().endsWith(QLatin1String("(Logradouro)")));
    // The street's code is declared as a sequential field, while the street type's list is empty.
    EXPECT_EQ(dal.nomeCamposSequencial(), QStringList{QStringLiteral("Cd_Logradouro")});
}

}  // namespace
