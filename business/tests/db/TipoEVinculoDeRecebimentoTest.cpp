#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BORecebimentoCupom.h"
#include "BOTipoRecebimento.h"
#include "Data.h"
#include "ErroLancado.h"
#include "TiposDeRecebimento.h"
#include "VORecebimentoCupom.h"
#include "VOTipoRecebimento.h"

namespace {

using teste::erroDe;

const QString semCodigo = QStringLiteral(") É obrigatório informar o código do tipo de recebimento");
const QString semNome = QStringLiteral(") É obrigatório informar o nome do tipo de recebimento");

class TipoDeRecebimentoTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        tipo.setObBOSistema(&sistema);
        gravarEventos(tipo, eventos);
    }

    BOTipoRecebimento tipo;
    QStringList eventos;
};

// A type named by its payment kind alone can still be looked up.
TEST_F(TipoDeRecebimentoTest, CodigoOuTipoDePagamentoENome)
{
    const struct {
        int32_t codigo;
        TipoPagamentoEnum pagamento;
        const char* nome;
        Tp_EdicaoEnum edicao;
        QStringList itens;
    } casos[] = {
        {0, PagamentoDinheiro, "DINHEIRO", Tp_EdicaoInclusao, {}},
        {0, PagamentoDinheiro, "DINHEIRO", Tp_EdicaoConsulta, {}},
        {0, PagamentoIndefinido, "", Tp_EdicaoInclusao, {semCodigo, semNome}},
        {0, PagamentoIndefinido, "", Tp_EdicaoExclusao, {semCodigo}},
        {5, PagamentoIndefinido, "", Tp_EdicaoOmitido, {semNome}},
        {5, PagamentoIndefinido, "", Tp_EdicaoConsulta, {}},
    };
    for (const auto& caso : casos) {
        VOTipoRecebimento& t = tipo.ObVO();
        t.Cd_TipoRecebimento = caso.codigo;
        t.No_TipoPagamento = caso.pagamento;
        t.Nm_TipoRecebimento = QLatin1String(caso.nome);
        teste::esperarValidacao(tipo, "BOTipoRecebimento", caso.edicao, caso.itens);
    }
}

// The sale screen looks a type up by its kinds among those offered at the
// sale; the quick write-off among all.
TEST_F(TipoDeRecebimentoTest, ConsultaPorTipoDePagamentoEVencimento)
{
    recebimentos::gravarTipo(sistema, 1, QStringLiteral("DINHEIRO BALCAO"));
    recebimentos::gravarTipo(sistema, 2, QStringLiteral("DINHEIRO PISTA"),
                             [](VOTipoRecebimento& t) { t.Fl_DisNaVenda = true; });
    for (const bool naVenda : {true, false}) {
        SCOPED_TRACE(naVenda);
        VOTipoRecebimento& t = tipo.ObVO();
        t.Default();
        t.No_TipoPagamento = PagamentoDinheiro;
        t.No_TipoVencimento = VencimentoAVista;
        const VOTipoRecebimento& lido = tipo.Consultar(false, naVenda);
        EXPECT_EQ(&lido, &tipo.ObVO());
        if (naVenda) {
            EXPECT_EQ(lido.Cd_TipoRecebimento, 2);
        } else {
            EXPECT_NE(lido.Cd_TipoRecebimento, 0);
        }
    }

    tipo.ObVO().Default();
    const Erro e = erroDe([&] { tipo.Consultar(true, true); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.fonte(), QStringLiteral("BOTipoRecebimento.Validar -> BOTipoRecebimento.Validar -> "
                                        "BOTipoRecebimento.Consultar"));
}

TEST_F(TipoDeRecebimentoTest, IncluirESalvar)
{
    VOTipoRecebimento& t = tipo.ObVO();
    t.Cd_TipoRecebimento = 7;
    t.Nm_TipoRecebimento = QStringLiteral("CARTAO");
    tipo.Salvar();
    t.Nm_TipoRecebimento = QStringLiteral("CARTAO TEF");
    tipo.Salvar();
    EXPECT_EQ(eventos, QStringList({QStringLiteral("RegistroIncluido"), QStringLiteral("RegistroSalvo"),
                                    QStringLiteral("RegistroAlterado"), QStringLiteral("RegistroSalvo")}));
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_TipoRecebimento AS v FROM TipoRecebimento WHERE Cd_TipoRecebimento = 7"))
                  .paraString(),
              QStringLiteral("CARTAO TEF"));

    eventos.clear();
    const Erro e = erroDe([&] { tipo.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOTipoRecebimento.Incluir"))) << e.fonte().toStdString();
    EXPECT_TRUE(eventos.isEmpty());
}

class VinculoDeRecebimentoTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        vinculo.setObBOSistema(&sistema);
        gravarEventos(vinculo, eventos);
    }

    BORecebimentoCupom vinculo;
    QStringList eventos;
};

TEST_F(VinculoDeRecebimentoTest, TodosOsCamposSaoAIdentidade)
{
    teste::esperarValidacao(vinculo, "BORecebimentoCupom", Tp_EdicaoConsulta,
                            {QStringLiteral(") É obrigatório informar o código da pessoa usuária"),
                             QStringLiteral(") É obrigatório informar a impressora fiscal"),
                             QStringLiteral(") É obrigatório informar o cupom fiscal"),
                             QStringLiteral(") É obrigatório informar a data de emissão"),
                             QStringLiteral(") É obrigatório informar o número do recebimento")});
}

// The import saves every link it copies: a missing one goes in, one that
// is there stays as it was.
TEST_F(VinculoDeRecebimentoTest, SalvarIncluiSoOQueFalta)
{
    executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                            "Vl_Recebimento, No_Sangria) VALUES (1, 31, 1, 10, 0)"));
    VORecebimentoCupom& v = vinculo.ObVO();
    v.Cd_PessoaUsuaria = 1;
    v.No_Recebimento = 31;
    v.No_Impressora = 1;
    v.No_CupomFiscal = 4600;
    v.Dt_Emissao = Data::civil(QDate(2024, 3, 5));

    vinculo.Salvar();
    vinculo.Salvar();

    EXPECT_EQ(eventos, QStringList({QStringLiteral("RegistroIncluido"), QStringLiteral("RegistroSalvo"),
                                    QStringLiteral("RegistroAlterado"), QStringLiteral("RegistroSalvo")}));
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom WHERE No_Recebimento = 31 "
                                 "AND No_CupomFiscal = 4600"))
                  .paraLong(),
              1);
}

}  // namespace
