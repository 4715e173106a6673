#include "BancoDePagamentos.h"

#include "DALLanCcBancaria.h"

namespace {

// Entries of type 3 with document identifiers in two accounts and in
// another company, one of type 4 and one of no type.
class ExisteLancamentoDocumento : public BancoDePagamentos {
protected:
    void SetUp() override
    {
        BancoDePagamentos::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO ConBan (Cd_PessoaUsuaria, Cd_Banco, Cd_Agencia, Cd_Conta) "
                                "VALUES (2, 341, 10, 500)"));
        lancamentoBancario(200, 500, 3, QStringLiteral("DOC-1"));
        lancamentoBancario(201, 600, 3, QStringLiteral("O'BRIEN"));
        lancamentoBancario(202, 500, 3, QStringLiteral("DOC-2"), 2);
        lancamentoBancario(203, 500, 4, QStringLiteral("DOC-4"));
        lancamentoBancario(204, 500, 0, QStringLiteral("SEM"));
        dal.setObVOSistema(&sistema);
    }
    bool existe(int tipo, const char* documento, int numero, Tp_EdicaoEnum edicao)
    {
        dal.ObVO().Cd_TipoLanCCBancaria = static_cast<uint8_t>(tipo);
        dal.ObVO().Id_Lancamento = QString::fromUtf8(documento);
        dal.ObVO().No_LanCcBancaria = numero;
        return dal.ExisteLancamentoDocumento(edicao);
    }

    DALLanCcBancaria dal;
};

}  // namespace

TEST_F(ExisteLancamentoDocumento, PeloTipoEIdentificador)
{
    const struct {
        int tipo;
        const char* documento;
        int numero;
        Tp_EdicaoEnum edicao;
        bool existe;
    } casos[] = {
        {3, "DOC-1", 0, Tp_EdicaoInclusao, true},
        {3, "DOC-1", 200, Tp_EdicaoAlteracao, false},  // itself does not count
        {3, "DOC-1", 200, Tp_EdicaoInclusao, true},
        {3, "DOC-1", 200, Tp_EdicaoConsulta, true},
        {3, "DOC-1", 0, Tp_EdicaoAlteracao, true},
        {3, "DOC-1", 201, Tp_EdicaoAlteracao, true},
        {3, "O'BRIEN", 0, Tp_EdicaoInclusao, true},    // another account, typed with its apostrophe
        {3, "O''BRIEN", 0, Tp_EdicaoInclusao, false},
        {3, "DOC-2", 0, Tp_EdicaoInclusao, true},      // another company
        {4, "DOC-1", 0, Tp_EdicaoInclusao, false},
        {0, "SEM", 0, Tp_EdicaoInclusao, false},       // no type never matches
        {3, "' OR 1=1 --", 0, Tp_EdicaoInclusao, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(existe(c.tipo, c.documento, c.numero, c.edicao), c.existe) << c.documento << " " << c.numero;
}

TEST_F(ExisteLancamentoDocumento, FechaOQueAbriuEDeixaAbertoODeOutro)
{
    sistema.FecharConexao(QStringLiteral("Teste"));
    ASSERT_FALSE(aberta());
    EXPECT_TRUE(existe(3, "DOC-1", 0, Tp_EdicaoInclusao));
    EXPECT_FALSE(aberta());
    sistema.AbrirConexao(QStringLiteral("Teste"));
    EXPECT_TRUE(existe(3, "DOC-1", 0, Tp_EdicaoInclusao));
    EXPECT_TRUE(aberta());
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("Teste"));
}
