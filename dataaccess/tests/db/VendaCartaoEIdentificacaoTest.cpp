#include "CuponsDeTeste.h"

#include "DALIdentificacaoDoCliente.h"
#include "DALVendaCartaoPorCupomFiscal.h"

namespace {

using teste::data;
using teste::dia;
using teste::erroDe;

// Coupon 10 of printer 1 on the 5th, card 3 of type 2 and card 4 of type 2.
class VendaCartaoTest : public teste::CuponsNoBanco<DALVendaCartaoPorCupomFiscal> {
protected:
    void dados() override
    {
        cupom(1, 10, dia(5));
        inserir(QStringLiteral("TipoCartao"), {{"Cd_TipoCartao", "2"}, {"Nm_TipoCartao", "'FROTA'"}});
        for (const char* cartao : {"3", "4"})
            inserir(QStringLiteral("Cartao"),
                    {{"Cd_PessoaUsuaria", "1"}, {"Cd_TipoCartao", "2"}, {"Cd_Cartao", QLatin1String(cartao)},
                     {"Cd_Cliente", "20"}, {"Nm_Pessoa", "'ANA'"}});
    }
};

// A card sale stands only on a coupon and a card that exist; one coupon may
// be sold on two cards.
TEST_F(VendaCartaoTest, SoDeCupomECartaoCadastrados)
{
    struct Caso {
        const char* nome;
        int32_t cupom;
        int32_t tipo;
        int32_t cartao;
        bool gravada;
    };
    for (const Caso& c : {Caso{"coupon and card there", 10, 2, 3, true},
                          Caso{"a second card on the coupon", 10, 2, 4, true},
                          Caso{"the same card again", 10, 2, 3, false},
                          Caso{"a coupon that does not exist", 11, 2, 3, false},
                          Caso{"card 0", 10, 2, 0, false},
                          Caso{"card type 0", 10, 0, 3, false},
                          Caso{"a card not registered", 10, 2, 9, false}}) {
        SCOPED_TRACE(c.nome);
        VOVendaCartaoPorCupomFiscal& v = dal.ObVO();
        v.Default();
        v.Cd_PessoaUsuaria = 1;
        v.No_Impressora = 1;
        v.No_CupomFiscal = c.cupom;
        v.setDt_Emissao(data(5));
        v.Cd_TipoCartao = c.tipo;
        v.Cd_Cartao = c.cartao;
        const auto linhas = [&] {
            return ler(QStringLiteral("SELECT COUNT(*) AS n FROM VendaCartaoPorCupomFiscal"), QStringLiteral("n"))
                .paraLong();
        };
        const int64_t antes = linhas();
        if (c.gravada) {
            dal.Incluir();
            EXPECT_EQ(linhas(), antes + 1);
        } else {
            EXPECT_EQ(erroDe([&] { dal.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
            EXPECT_EQ(linhas(), antes);
        }
    }
}

class IdentificacaoTest : public teste::CuponsNoBanco<DALIdentificacaoDoCliente> {};

// An identification belongs to a registered customer of the company.
TEST_F(IdentificacaoTest, SoDeClienteCadastrado)
{
    inserir(QStringLiteral("Cliente"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Cliente", "25"}});
    VOIdentificacaoDoCliente& v = dal.ObVO();
    v.Cd_PessoaUsuaria = 1;
    v.Id_CampoExtraCF = QStringLiteral("ABC1234");
    v.Cd_Cliente = 26;
    EXPECT_EQ(erroDe([&] { dal.Incluir(); }).numero(), ErroNumero::ViolacaoIntegridade);
    v.Cd_Cliente = 25;
    dal.Incluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM IdentificacaoDoCliente"), QStringLiteral("n")).paraLong(),
              1);
}

}  // namespace
