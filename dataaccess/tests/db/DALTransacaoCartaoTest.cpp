#include "BancoComCatalogo.h"

#include "DALTEF.h"
#include "DALTecBan.h"

namespace {

using teste::erroDe;

// The TEF and TecBan clients keep their transactions alike, each in its own
// table.
template <class D> struct TabelaDe;
template <> struct TabelaDe<DALTEF> {
    static constexpr const char* nome = "TEF";
};
template <> struct TabelaDe<DALTecBan> {
    static constexpr const char* nome = "TecBan";
};

template <class D>
class DALTransacaoCartaoTest : public BancoComDAL<D> {
protected:
    using VO = std::remove_reference_t<decltype(std::declval<D&>().ObVO())>;

    const QString tabela = QLatin1String(TabelaDe<D>::nome);
    const QString classe = QStringLiteral("DAL") + tabela;
    const QString semRegistro = QStringLiteral("Registro nao encontrado(%1)").arg(tabela);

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
        this->executar(QStringLiteral("INSERT INTO %5 (Cd_PessoaUsuaria, No_Identificacao, No_Transacao, Nm_Rede, "
                                      "No_Autorizacao) VALUES (1, %1, '%2', %3, %4)")
                     .arg(QString::number(identificacao), transacao.replace(u'\'', QStringLiteral("''")), rede,
                          QString::number(autorizacao), tabela));
    }

    VO& transacao(int32_t empresa, int32_t identificacao, const QString& numero)
    {
        VO& vo = this->dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.No_Identificacao = identificacao;
        vo.No_Transacao = numero;
        return vo;
    }
};

using Tabelas = ::testing::Types<DALTEF, DALTecBan>;
TYPED_TEST_SUITE(DALTransacaoCartaoTest, Tabelas);

// The identification wins over the number; without it the number decides,
// a reset record's "0" included; a quote in it is only a character.
TYPED_TEST(DALTransacaoCartaoTest, IdentificacaoAntesDoNumero)
{
    struct Caso {
        int32_t identificacao;
        QString numero;
        int32_t autorizacao;
    };
    const Caso casos[] = {{12, QStringLiteral("outro"), 600}, {12, QString(), 600}, {0, QStringLiteral("0"), 700}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.identificacao);
        this->transacao(1, c.identificacao, c.numero);
        EXPECT_EQ(this->dal.Consultar().No_Autorizacao, c.autorizacao);
    }
    this->transacao(1, 0, QStringLiteral("N'1"));
    const int32_t primeira = this->dal.Consultar().No_Autorizacao;
    EXPECT_TRUE(primeira == 500 || primeira == 600) << primeira;
}

// A Null column leaves the property as it was.
TYPED_TEST(DALTransacaoCartaoTest, ColunaNulaMantemOValorAnterior)
{
    this->transacao(1, 12, {}).Nm_Rede = QStringLiteral("anterior");
    this->dal.Consultar();
    EXPECT_EQ(this->dal.ObVO().Nm_Rede, QStringLiteral("anterior"));
    EXPECT_EQ(this->dal.ObVO().No_Transacao, QStringLiteral("N'1"));
}

// Company 0, or an emptied number without identification, is no key:
// Excluir always resets, Consultar with its flag, Alterar unless saving.
TYPED_TEST(DALTransacaoCartaoTest, SemChaveRecusaEmCadaMembro)
{
    struct Caso {
        const char* membro;
        std::function<void(TypeParam&)> chamar;
        bool restaura;
    };
    const Caso casos[] = {
        {"Excluir", [](TypeParam& d) { d.Excluir(); }, true},
        {"Consultar", [](TypeParam& d) { d.Consultar(false); }, false},
        {"Consultar", [](TypeParam& d) { d.Consultar(true); }, true},
        {"Alterar", [](TypeParam& d) { d.Alterar(false); }, true},
        {"Alterar", [](TypeParam& d) { d.Alterar(true); }, false},
    };
    for (const Caso& c : casos) {
        for (const auto& [empresa, numero] : {std::pair{0, QStringLiteral("N'1")}, std::pair{1, QString()}}) {
            SCOPED_TRACE(std::string(c.membro) + (c.restaura ? " resets, " : " keeps, ") + std::to_string(empresa));
            this->transacao(empresa, empresa == 0 ? 12 : 0, numero).No_Lote = 9;
            const Erro e = erroDe([&] { c.chamar(this->dal); });
            EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
            EXPECT_EQ(e.fonte(), QStringLiteral(" -> %2.%1,  -> %2.%1").arg(QLatin1String(c.membro), this->classe));
            EXPECT_EQ(this->dal.ObVO().No_Lote, c.restaura ? 0 : 9);
        }
    }
    EXPECT_EQ(this->ler(QStringLiteral("SELECT COUNT(*) AS n FROM ") + this->tabela, QStringLiteral("n")).paraLong(), 3);
}

// What the card clients' save relies on: an absent row leaves the record as
// it was under Alterar(True), so the insert writes the caller's values.
TYPED_TEST(DALTransacaoCartaoTest, SalvarAusenteRecusaEIncluiOsValoresDoChamador)
{
    this->transacao(1, 13, QStringLiteral("T-13")).No_Lote = 4;
    const Erro e = erroDe([&] { this->dal.Alterar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), this->semRegistro);
    EXPECT_EQ(this->dal.ObVO().No_Lote, 4);
    this->dal.Incluir();

    this->transacao(1, 0, QStringLiteral("T-13"));
    EXPECT_EQ(this->dal.Consultar().No_Lote, 4);
    this->dal.ObVO().Ds_Status = QStringLiteral("CONFIRMADA");
    this->dal.Alterar(true);
    this->transacao(1, 13, {});
    EXPECT_EQ(this->dal.Consultar().Ds_Status, QStringLiteral("CONFIRMADA"));

    // The same transaction again is refused by the table's key.
    EXPECT_EQ(erroDe([&] { this->dal.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);

    this->dal.Excluir();
    this->dal.Excluir();  // no row left: no error
    this->transacao(1, 13, {});
    EXPECT_EQ(erroDe([&] { this->dal.Consultar(); }).numero(), ErroNumero::RegistroNaoEncontrado);
}

// Consultar brackets the connection itself: a missing row resets the record
// and closes the connection it opened before the error leaves.
TYPED_TEST(DALTransacaoCartaoTest, ConsultarAbreEFechaAConexao)
{
    this->sistema.FecharConexao(QStringLiteral("Teste"));
    this->transacao(1, 11, {});
    EXPECT_EQ(this->dal.Consultar().Nm_Rede, QStringLiteral("REDECARD"));
    EXPECT_FALSE(this->aberta());
    this->transacao(1, 99, {}).No_Lote = 3;
    const Erro e = erroDe([&] { this->dal.Consultar(true); });
    EXPECT_EQ(e.descricao(), this->semRegistro);
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> %1.Consultar,  -> %1.Consultar").arg(this->classe));
    EXPECT_EQ(this->dal.ObVO().No_Lote, 0);
    EXPECT_FALSE(this->aberta());
    this->sistema.AbrirConexao(QStringLiteral("Teste"));
    this->transacao(1, 11, {});
    this->dal.Consultar();
    EXPECT_TRUE(this->aberta()) << "the caller's bracket stays open";
}

}  // namespace
