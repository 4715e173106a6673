#include "ContratoDeRegistro.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "RelogioFalso.h"
#include "VOBomba.h"

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOBomba",
     .criar = criar<VOBomba>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"De_Status", Texto},
                 {"De_EnderecoLogicoBico", Texto},
                 {"No_EncerranteInicial", Double},
                 {"Qt_Diferenca", Double},
                 {"Cd_SisTubulacao", Byte},
                 {"Vl_Acrescimo", Money},
                 {"Tx_Acrescimo", Money},
                 {"Vl_Desconto", Money},
                 {"Tx_Desconto", Money},
                 {"Cd_AltPreco", Long},
                 {"Qt_AbaMed", Double},
                 {"Qt_Emitir", Double},
                 {"No_UltEncerrante", Double},
                 {"Cd_Caixa", Long},
                 {"Cd_Produto", Long},
                 {"Cd_Bomba", Byte},
                 {"Vl_PrecoTabela", Money},
                 {"Vl_PrecoVenda", Money},
                 {"Fl_AlterarPrecoAutomacao", Bool},
                 {"No_UltimoSequencialAutomacaoConferido", Long},
                 {"Hr_UltimaConferenciaEncerrante", Date},
                 {"Qt_DiferencaEncerranteMecanico", Double},
                 {"No_UltEncerranteAutomacao", Double},
                 {"Fl_AutorizarAbastecimento", Bool},
                 {"Cd_Veiculo", Texto},
                 {"Ic_BaixaAutomatica", Bool},
                 {"No_TipoPagamento", Long},
                 {"No_TipoVencimento", Long},
                 {"Cd_Cmc7", Texto},
                 {"Vl_Abastecimento", Money},
                 {"Nm_ComputadorBaixaAutomatica", Texto},
                 {"No_TipoControleResponsabilidade", Long},
                 {"Fl_BloquearBico", Bool},
                 {"Tx_DescontoAbastecimento", Money},
                 {"No_Hodometro", Long},
                 {"Ic_PermitirDigitacaoAbastecimento", Bool},
                 {"Qt_LitrosReinicioAutomacao", Long},
                 {"Qt_ReinicioAutomacao", Long}},
     .padroes = {{"Cd_AltPreco", AcrescimoPercentualEnum}, {"No_TipoPagamento", PagamentoCredito}},
     .mantidos = {"Vl_PrecoTabela", "No_UltEncerranteAutomacao", "No_TipoControleResponsabilidade"},
     .calculados = {{"Vl_PrecoVenda", SemEscrita}},
     .eventos = {{"Cd_Produto", evento<VOBomba, &VOBomba::mudouProduto>(), true}}},
};

CONTRATO_INSTANCIAR(Bomba, registros);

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
                    // 1.0250, whose hundredth, 0.010250, goes down to 0.0102.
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
    const Erro e = teste::erroDe([&] { b.definir(u"Vl_PrecoVenda", Currency::deInteiro(3)); });
    EXPECT_EQ(e.numero(), ErroNumero::PropriedadeSemLet);
}

TEST(VOBomba, FalhaDoPrecoDeVendaSaiComONomeDoMembro)
{
    const auto fonteDe = [](const std::function<void(VOBomba&)>& preparar) {
        VOBomba b;
        preparar(b);
        const Erro e = teste::erroDe([&] { b.Vl_PrecoVenda(); });
        return std::pair{e.numero(), e.fonte()};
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
}  // namespace contrato
