#include "ContratoDeRegistro.h"
#include "Erro.h"
#include "RelogioFalso.h"
#include "VOBomba.h"

#include <gtest/gtest.h>

namespace {

using namespace contrato;

const Ficha ficha = {
    "VOBomba",
    criar<VOBomba>(),
    {{"Cd_PessoaUsuaria", VarType::Long},
     {"De_Status", VarType::String},
     {"De_EnderecoLogicoBico", VarType::String},
     {"No_EncerranteInicial", VarType::Double},
     {"Qt_Diferenca", VarType::Double},
     {"Cd_SisTubulacao", VarType::Byte},
     {"Vl_Acrescimo", VarType::Currency},
     {"Tx_Acrescimo", VarType::Currency},
     {"Vl_Desconto", VarType::Currency},
     {"Tx_Desconto", VarType::Currency},
     {"Cd_AltPreco", VarType::Long},
     {"Qt_AbaMed", VarType::Double},
     {"Qt_Emitir", VarType::Double},
     {"No_UltEncerrante", VarType::Double},
     {"Cd_Caixa", VarType::Long},
     {"Cd_Produto", VarType::Long},
     {"Cd_Bomba", VarType::Byte},
     {"Vl_PrecoTabela", VarType::Currency},
     {"Vl_PrecoVenda", VarType::Currency},
     {"Fl_AlterarPrecoAutomacao", VarType::Boolean},
     {"No_UltimoSequencialAutomacaoConferido", VarType::Long},
     {"Hr_UltimaConferenciaEncerrante", VarType::Date},
     {"Qt_DiferencaEncerranteMecanico", VarType::Double},
     {"No_UltEncerranteAutomacao", VarType::Double},
     {"Fl_AutorizarAbastecimento", VarType::Boolean},
     {"Cd_Veiculo", VarType::String},
     {"Ic_BaixaAutomatica", VarType::Boolean},
     {"No_TipoPagamento", VarType::Long},
     {"No_TipoVencimento", VarType::Long},
     {"Cd_Cmc7", VarType::String},
     {"Vl_Abastecimento", VarType::Currency},
     {"Nm_ComputadorBaixaAutomatica", VarType::String},
     {"No_TipoControleResponsabilidade", VarType::Long},
     {"Fl_BloquearBico", VarType::Boolean},
     {"Tx_DescontoAbastecimento", VarType::Currency},
     {"No_Hodometro", VarType::Long},
     {"Ic_PermitirDigitacaoAbastecimento", VarType::Boolean},
     {"Qt_LitrosReinicioAutomacao", VarType::Long},
     {"Qt_ReinicioAutomacao", VarType::Long}},
    {{"Cd_AltPreco", AcrescimoPercentualEnum}, {"No_TipoPagamento", PagamentoCredito}},
    {"Vl_PrecoTabela", "No_UltEncerranteAutomacao", "No_TipoControleResponsabilidade"},
    {},
    {"Vl_PrecoVenda"},
};

TEST(VOBomba, Colunas) { verificarColunas(ficha); }
TEST(VOBomba, NovoRegistro) { verificarNovo(ficha); }
TEST(VOBomba, CargaEDefault) { verificarCargaEDefault(ficha); }

TEST(VOBomba, ProdutoAvisaACadaAtribuicaoENuncaNoDefault)
{
    verificarEvento({"Produto", criar<VOBomba>(), "Cd_Produto", evento<VOBomba, &VOBomba::mudouProduto>(), true});
}

Currency reais(const char* texto)
{
    return Currency::deTextoSql(QString::fromLatin1(texto));
}

struct CasoPreco {
    const char* tabela;
    int32_t regra;
    const char* taxaOuValor;  // the rate or amount the rule reads
    const char* venda;
};

void PrintTo(const CasoPreco& c, std::ostream* os)
{
    *os << c.tabela << " regra " << c.regra << " com " << c.taxaOuValor;
}

class PrecoDeVenda : public testing::TestWithParam<CasoPreco> {};

// Every rate and amount is filled, so a rule that reads the wrong one shows.
TEST_P(PrecoDeVenda, RegraDeAlteracaoSobreOPrecoDeTabela)
{
    const CasoPreco& c = GetParam();
    VOBomba b;
    b.Vl_PrecoTabela = reais(c.tabela);
    b.Cd_AltPreco = static_cast<TpAlteracaoPreco>(c.regra);
    b.Tx_Acrescimo = b.Vl_Acrescimo = b.Tx_Desconto = b.Vl_Desconto = reais("77.7777");
    switch (c.regra) {
    case AcrescimoPercentualEnum: b.Tx_Acrescimo = reais(c.taxaOuValor); break;
    case AcrescimoValorEnum: b.Vl_Acrescimo = reais(c.taxaOuValor); break;
    case DescontoPercentualEnum: b.Tx_Desconto = reais(c.taxaOuValor); break;
    case DescontoValorEnum: b.Vl_Desconto = reais(c.taxaOuValor); break;
    }
    EXPECT_EQ(b.Vl_PrecoVenda(), reais(c.venda));
    EXPECT_EQ(b.obter(u"Vl_PrecoVenda"), Variant(reais(c.venda)));
}

INSTANTIATE_TEST_SUITE_P(
    , PrecoDeVenda,
    testing::Values(CasoPreco{"2.599", AcrescimoPercentualEnum, "3.5", "2.69"},  // 9.0965 / 100 -> 0.091
                    CasoPreco{"2.599", AcrescimoValorEnum, "0.05", "2.649"},
                    CasoPreco{"2.599", DescontoPercentualEnum, "10", "2.3391"},
                    CasoPreco{"2.599", DescontoValorEnum, "0.1", "2.499"},
                    CasoPreco{"2.599", 0, "0", "2.599"},
                    CasoPreco{"2.599", 5, "0", "2.599"},
                    CasoPreco{"2.599", DescontoValorEnum, "3", "-0.401"},
                    CasoPreco{"2.599", DescontoPercentualEnum, "100", "0"},
                    // The product 1.02505 ties in its fifth place: to the even
                    // 1.0250, whose hundredth part 0.010250 goes down to 0.0102.
                    CasoPreco{"0.5", AcrescimoPercentualEnum, "2.0501", "0.5102"},
                    CasoPreco{"0.5", DescontoPercentualEnum, "2.0501", "0.4898"},
                    CasoPreco{"-3", AcrescimoPercentualEnum, "10", "-3.3"},
                    CasoPreco{"0", AcrescimoPercentualEnum, "50", "0"},
                    CasoPreco{"0", AcrescimoValorEnum, "0.05", "0"},
                    CasoPreco{"0", DescontoPercentualEnum, "10", "0"},
                    CasoPreco{"0", DescontoValorEnum, "0.1", "0"}));

// The holder refreshes the table price when it hears of the product; the
// sale price is worked out from the refreshed one, after the one yield.
TEST(VOBomba, PrecoDeVendaAvisaCedeUmaVezEUsaOPrecoRenovado)
{
    RelogioFalso relogio;
    VOBomba b;
    b.Vl_PrecoTabela = reais("1");
    b.Cd_AltPreco = AcrescimoValorEnum;
    b.Vl_Acrescimo = reais("0.5");
    std::vector<int> cedidasAoAvisar;
    b.mudouProduto.conectar([&] {
        cedidasAoAvisar.push_back(relogio.vezesQueCedeu());
        b.Vl_PrecoTabela = reais("4");
    });

    EXPECT_EQ(b.Vl_PrecoVenda(), reais("4.5"));
    EXPECT_EQ(cedidasAoAvisar, std::vector<int>{0});
    EXPECT_EQ(relogio.vezesQueCedeu(), 1);

    b.Vl_PrecoVenda();
    EXPECT_EQ(cedidasAoAvisar, (std::vector<int>{0, 1}));
    EXPECT_EQ(relogio.vezesQueCedeu(), 2);
}

TEST(VOBomba, ProdutoGuardaAvisaEDepoisCede)
{
    RelogioFalso relogio;
    VOBomba b;
    std::vector<std::pair<int32_t, int>> vistos;
    b.mudouProduto.conectar([&] { vistos.push_back({b.Cd_Produto(), relogio.vezesQueCedeu()}); });
    b.setCd_Produto(7);
    b.setCd_Produto(7);
    EXPECT_EQ(vistos, (std::vector<std::pair<int32_t, int>>{{7, 0}, {7, 1}}));
    EXPECT_EQ(relogio.vezesQueCedeu(), 2);
    b.Default();
    EXPECT_EQ(relogio.vezesQueCedeu(), 2);
}

TEST(VOBomba, PrecoDeVendaSoLeitura)
{
    VOBomba b;
    try {
        b.definir(u"Vl_PrecoVenda", Currency::deInteiro(3));
        FAIL() << "esperado 451";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), ErroNumero::PropriedadeSemLet);
    }
}

TEST(VOBomba, FalhaDoPrecoDeVendaSaiComONomeDoMembro)
{
    const auto fonteDe = [](const std::function<void(VOBomba&)>& preparar) {
        VOBomba b;
        preparar(b);
        try {
            b.Vl_PrecoVenda();
        } catch (const Erro& e) {
            return std::pair{e.numero(), e.fonte()};
        }
        return std::pair{0, QString()};
    };
    const auto maximo = Currency::deUnidades(std::numeric_limits<int64_t>::max());

    EXPECT_EQ(fonteDe([&](VOBomba& b) {
                  b.Vl_PrecoTabela = maximo;
                  b.Cd_AltPreco = AcrescimoValorEnum;
                  b.Vl_Acrescimo = reais("0.0001");
              }),
              std::pair(ErroNumero::Overflow, QStringLiteral(" -> VOBomba.Vl_PrecoVenda, ")));
    EXPECT_EQ(fonteDe([&](VOBomba& b) {
                  b.Vl_PrecoTabela = maximo;
                  b.Tx_Acrescimo = reais("200");
              }),
              std::pair(ErroNumero::Overflow, QStringLiteral(" -> VOBomba.Vl_PrecoVenda, ")));
    EXPECT_EQ(fonteDe([](VOBomba& b) {
                  b.mudouProduto.conectar([] {
                      throw Erro(ErroNumero::RegistroNaoEncontrado, QStringLiteral("Registro nao encontrado"),
                                 QStringLiteral("BOBomba.AtualizarProduto"));
                  });
              }),
              std::pair(ErroNumero::RegistroNaoEncontrado,
                        QStringLiteral("BOBomba.AtualizarProduto -> VOBomba.Vl_PrecoVenda, ")));
}

TEST(VOBomba, EnderecoDeUmCaracterLidoComZeroNaFrente)
{
    const std::pair<const char*, const char*> casos[] = {
        {"4", "04"}, {"04", "04"}, {"", ""}, {"123", "123"}, {"A", "0A"},
    };
    for (const auto& [dado, lido] : casos) {
        VOBomba b;
        b.definir(u"De_EnderecoLogicoBico", dado);
        EXPECT_EQ(b.De_EnderecoLogicoBico(), QString::fromLatin1(lido)) << dado;
        EXPECT_EQ(b.obter(u"De_EnderecoLogicoBico"), Variant(lido)) << dado;
    }
}

// The holder reloads the table price only for another product, so a reset
// record reloaded with the same product keeps selling at the same price.
TEST(VOBomba, DefaultMantemPrecoDeTabelaEPrecoDeVenda)
{
    VOBomba b;
    b.Vl_PrecoTabela = reais("5.899");
    b.setCd_Produto(3);
    const Currency antes = b.Vl_PrecoVenda();
    b.Default();
    EXPECT_EQ(b.Cd_Produto(), 0);
    EXPECT_EQ(b.Vl_PrecoTabela, reais("5.899"));
    EXPECT_EQ(b.Vl_PrecoVenda(), antes);
    EXPECT_EQ(antes, reais("5.899"));
}

}  // namespace
