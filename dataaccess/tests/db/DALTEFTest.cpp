#include "BancoComCatalogo.h"

#include "DALTEF.h"

namespace {

using teste::erroDe;

const QString semRegistro = QStringLiteral("Registro nao encontrado(TEF)");

class DALTEFTest : public BancoComDAL<DALTEF> {
protected:
    void dados() override
    {
        // Two transactions of one number, told apart by their requests; one
        // without a network.
        inserir(11, QStringLiteral("N'1"), QStringLiteral("'REDECARD'"), 500);
        inserir(12, QStringLiteral("N'1"), QStringLiteral("NULL"), 600);
        inserir(0, QStringLiteral("0"), QStringLiteral("'CIELO'"), 700);
    }

    void inserir(int32_t identificacao, QString transacao, const QString& rede, int32_t autorizacao)
    {
        executar(QStringLiteral("INSERT INTO TEF (Cd_PessoaUsuaria, No_Identificacao, No_Transacao, Nm_Rede, "
                                "No_Autorizacao) VALUES (1, %1, '%2', %3, %4)")
                     .arg(identificacao)
                     .arg(transacao.replace(u'\'', QStringLiteral("''")), rede)
                     .arg(autorizacao));
    }

    VOTEF& transacao(int32_t empresa, int32_t identificacao, const QString& numero)
    {
        VOTEF& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.No_Identificacao = identificacao;
        vo.No_Transacao = numero;
        return vo;
    }
};

// The identification wins over the number; without it the number decides,
// a reset record's "0" included; a quote in it is only a character.
TEST_F(DALTEFTest, IdentificacaoAntesDoNumero)
{
    struct Caso {
        int32_t identificacao;
        QString numero;
        int32_t autorizacao;
    };
    const Caso casos[] = {{12, QStringLiteral("outro"), 600}, {12, QString(), 600}, {0, QStringLiteral("0"), 700}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.identificacao);
        transacao(1, c.identificacao, c.numero);
        EXPECT_EQ(dal.Consultar().No_Autorizacao, c.autorizacao);
    }
    transacao(1, 0, QStringLiteral("N'1"));
    const int32_t primeira = dal.Consultar().No_Autorizacao;
    EXPECT_TRUE(primeira == 500 || primeira == 600) << primeira;
}

// A Null column leaves the property as it was.
TEST_F(DALTEFTest, ColunaNulaMantemOValorAnterior)
{
    transacao(1, 12, {}).Nm_Rede = QStringLiteral("anterior");
    dal.Consultar();
    EXPECT_EQ(dal.ObVO().Nm_Rede, QStringLiteral("anterior"));
    EXPECT_EQ(dal.ObVO().No_Transacao, QStringLiteral("N'1"));
}

// Company 0, or an emptied number without identification, is no key:
// Excluir always resets, Consultar with its flag, Alterar unless saving.
TEST_F(DALTEFTest, SemChaveRecusaEmCadaMembro)
{
    struct Caso {
        const char* membro;
        std::function<void(DALTEF&)> chamar;
        bool restaura;
    };
    const Caso casos[] = {
        {"Excluir", [](DALTEF& d) { d.Excluir(); }, true},
        {"Consultar", [](DALTEF& d) { d.Consultar(false); }, false},
        {"Consultar", [](DALTEF& d) { d.Consultar(true); }, true},
        {"Alterar", [](DALTEF& d) { d.Alterar(false); }, true},
        {"Alterar", [](DALTEF& d) { d.Alterar(true); }, false},
    };
    for (const Caso& c : casos) {
        for (const auto& [empresa, numero] : {std::pair{0, QStringLiteral("N'1")}, std::pair{1, QString()}}) {
            SCOPED_TRACE(std::string(c.membro) + (c.restaura ? " resets, " : " keeps, ") + std::to_string(empresa));
            transacao(empresa, empresa == 0 ? 12 : 0, numero).No_Lote = 9;
            const Erro e = erroDe([&] { c.chamar(dal); });
            EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
            EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALTEF.%1,  -> DALTEF.%1").arg(QLatin1String(c.membro)));
            EXPECT_EQ(dal.ObVO().No_Lote, c.restaura ? 0 : 9);
        }
    }
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM TEF"), QStringLiteral("n")).paraLong(), 3);
}

// What the TEF client's save relies on: an absent row leaves the record as
// it was under Alterar(True), so the insert writes the caller's values.
TEST_F(DALTEFTest, SalvarAusenteRecusaEIncluiOsValoresDoChamador)
{
    transacao(1, 13, QStringLiteral("T-13")).No_Lote = 4;
    const Erro e = erroDe([&] { dal.Alterar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), semRegistro);
    EXPECT_EQ(dal.ObVO().No_Lote, 4);
    dal.Incluir();

    transacao(1, 0, QStringLiteral("T-13"));
    EXPECT_EQ(dal.Consultar().No_Lote, 4);
    dal.ObVO().Ds_Status = QStringLiteral("CONFIRMADA");
    dal.Alterar(true);
    transacao(1, 13, {});
    EXPECT_EQ(dal.Consultar().Ds_Status, QStringLiteral("CONFIRMADA"));

    // The same transaction again is refused by the table's key.
    EXPECT_EQ(erroDe([&] { dal.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);

    dal.Excluir();
    dal.Excluir();  // no row left: no error
    transacao(1, 13, {});
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::RegistroNaoEncontrado);
}

// Consultar brackets the connection itself: a missing row resets the record
// and closes the connection it opened before the error leaves.
TEST_F(DALTEFTest, ConsultarAbreEFechaAConexao)
{
    sistema.FecharConexao(QStringLiteral("Teste"));
    transacao(1, 11, {});
    EXPECT_EQ(dal.Consultar().Nm_Rede, QStringLiteral("REDECARD"));
    EXPECT_FALSE(aberta());
    transacao(1, 99, {}).No_Lote = 3;
    const Erro e = erroDe([&] { dal.Consultar(true); });
    EXPECT_EQ(e.descricao(), semRegistro);
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALTEF.Consultar,  -> DALTEF.Consultar"));
    EXPECT_EQ(dal.ObVO().No_Lote, 0);
    EXPECT_FALSE(aberta());
    sistema.AbrirConexao(QStringLiteral("Teste"));
    transacao(1, 11, {});
    dal.Consultar();
    EXPECT_TRUE(aberta()) << "the caller's bracket stays open";
}

}  // namespace
