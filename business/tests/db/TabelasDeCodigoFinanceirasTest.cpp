#include "BancoDoNegocio.h"

#include "BOTipoCaixa.h"
#include "BOTipoContaAReceber.h"
#include "BOTipoDespesa.h"
#include "BOTipoSaidaCheque.h"
#include "DALTipoCaixa.h"
#include "ErroLancado.h"
#include "../ValidacaoEsperada.h"

#include <functional>
#include <memory>

namespace {

using teste::erroDe;

const QString caixaSemCodigo = QStringLiteral(") É obrigatório informar o tipo de caixa");
const QString caixaSemNome = QStringLiteral(") É obrigatório informar o nome do caixa");
const QString chequeSemCodigo = QStringLiteral(") É obrigatório informar o código do tipo de saida de cheque");
const QString chequeSemNome = QStringLiteral(") É obrigatório informar o nome do tipo de saida de cheque");
const QString despesaSemCodigo = QStringLiteral(") É obrigatório informar o código da despesa");
const QString receberSemCodigo = QStringLiteral(") É obrigatório informar o tipo de conta a receber");

// A cash type whose data access counts the inserts it is asked for, over the
// same record and the real statements.
class TipoCaixaContado : public BOTipoCaixa {
public:
    TipoCaixaContado() { m_contado.setObVO(ObVOCompartilhado()); }
    int inclusoes() const { return m_contado.inclusoes; }

protected:
    DALTipoCaixa& dal() override { return m_contado; }

private:
    struct DALContado : DALTipoCaixa {
        void Incluir() override
        {
            ++inclusoes;
            DALTipoCaixa::Incluir();
        }
        int inclusoes = 0;
    };
    DALContado m_contado;
};

class TabelasDeCodigoFinanceirasTest : public BancoDoNegocio {
protected:
    using Criador = std::function<std::unique_ptr<BOBase>(BOSistema&)>;
    // A code-table object of the class B whose record holds `codigo` in its
    // field `campoCodigo` and `nome` in `campoNome`.
    template <class B>
    static Criador tipo(const char* campoCodigo, int32_t codigo, const char* campoNome, const char* nome)
    {
        return [=](BOSistema& s) {
            auto bo = std::make_unique<B>();
            bo->setObBOSistema(&s);
            bo->ObVO().definir(QString::fromLatin1(campoCodigo), Variant(codigo));
            bo->ObVO().definir(QString::fromLatin1(campoNome), Variant(QString::fromUtf8(nome)));
            return std::unique_ptr<BOBase>(std::move(bo));
        };
    }
    static Criador caixa(int32_t c, const char* n) { return tipo<BOTipoCaixa>("Cd_TipoCaixa", c, "Nm_TipoCaixa", n); }
    static Criador cheque(int32_t c, const char* n)
    {
        return tipo<BOTipoSaidaCheque>("Cd_SaidaCheque", c, "Nm_SaidaCheque", n);
    }
    static Criador despesa(int32_t c, const char* n) { return tipo<BOTipoDespesa>("Cd_Despesa", c, "Nm_Despesa", n); }
    static Criador receber(int32_t c, const char* n)
    {
        return tipo<BOTipoContaAReceber>("Cd_TipoContaAReceber", c, "Nm_ContaReceber", n);
    }
};

// Each class's rules by edit type, numbered in one message from its own Validar.
TEST_F(TabelasDeCodigoFinanceirasTest, RegrasPorTipoDeEdicao)
{
    struct Caso {
        const char* classe;
        Criador criar;
        Tp_EdicaoEnum edicao;
        QStringList itens;
    };
    const Caso casos[] = {
        {"BOTipoCaixa", caixa(0, ""), teste::Inclusao, {caixaSemCodigo, caixaSemNome}},
        {"BOTipoCaixa", caixa(0, ""), teste::Omitido, {caixaSemCodigo, caixaSemNome}},
        {"BOTipoCaixa", caixa(0, ""), teste::Consulta, {caixaSemCodigo}},
        {"BOTipoCaixa", caixa(0, ""), teste::Exclusao, {caixaSemCodigo}},
        {"BOTipoCaixa", caixa(7, ""), teste::Alteracao, {caixaSemNome}},
        {"BOTipoCaixa", caixa(7, ""), teste::Consulta, {}},
        {"BOTipoCaixa", caixa(7, "Pista"), teste::Inclusao, {}},
        {"BOTipoSaidaCheque", cheque(0, ""), teste::Alteracao, {chequeSemCodigo, chequeSemNome}},
        {"BOTipoSaidaCheque", cheque(0, ""), teste::Exclusao, {chequeSemCodigo}},
        {"BOTipoSaidaCheque", cheque(3, ""), teste::Inclusao, {chequeSemNome}},
        {"BOTipoSaidaCheque", cheque(3, "Banco"), teste::Alteracao, {}},
        {"BOTipoDespesa", despesa(0, "Luz"), teste::Inclusao, {despesaSemCodigo}},
        {"BOTipoDespesa", despesa(0, ""), teste::Consulta, {despesaSemCodigo}},
        {"BOTipoDespesa", despesa(5, ""), teste::Alteracao, {}},
        {"BOTipoContaAReceber", receber(0, "Duplicata"), teste::Inclusao, {receberSemCodigo}},
        {"BOTipoContaAReceber", receber(0, ""), teste::Exclusao, {receberSemCodigo}},
        {"BOTipoContaAReceber", receber(9, ""), teste::Alteracao, {}},
    };
    for (const Caso& c : casos) {
        const std::unique_ptr<BOBase> bo = c.criar(sistema);
        teste::esperarValidacao(*bo, c.classe, c.edicao, c.itens);
    }
}

// A code of 0 is refused by the rules before the table is read, and the
// record keeps what the caller set.
TEST_F(TabelasDeCodigoFinanceirasTest, ConsultarSemCodigoRecusadoPelaValidacao)
{
    BOTipoCaixa caixa;
    caixa.setObBOSistema(&sistema);
    caixa.ObVO().Nm_TipoCaixa = QStringLiteral("Pista");
    const Erro e = erroDe([&] { caixa.Consultar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), teste::mensagemDeValidacao({caixaSemCodigo}));
    EXPECT_EQ(e.fonte(), QStringLiteral("BOTipoCaixa.Validar -> BOTipoCaixa.Validar -> BOTipoCaixa.Consultar"));
    EXPECT_EQ(caixa.ObVO().Nm_TipoCaixa, QStringLiteral("Pista"));

    BOTipoContaAReceber receber;
    receber.setObBOSistema(&sistema);
    receber.ObVO().Nm_ContaReceber = QStringLiteral("Cheque");
    receber.ObVO().Fl_DigBanco = true;
    const Erro r = erroDe([&] { receber.Consultar(true); });
    EXPECT_EQ(r.numero(), ErroNumero::Validacao);
    EXPECT_EQ(r.descricao(), teste::mensagemDeValidacao({receberSemCodigo}));
    EXPECT_EQ(receber.ObVO().Nm_ContaReceber, QStringLiteral("Cheque"));
    EXPECT_TRUE(receber.ObVO().Fl_DigBanco);
}

// An expense type needs no name; a cash type saved twice inserts, then updates.
TEST_F(TabelasDeCodigoFinanceirasTest, SalvarIncluiDepoisAltera)
{
    BOTipoDespesa despesa;
    despesa.setObBOSistema(&sistema);
    despesa.ObVO().Cd_Despesa = 5;
    despesa.Salvar();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM TipoDespesa WHERE Cd_Despesa = 5")).paraLong(), 1);

    BOTipoCaixa caixa;
    caixa.setObBOSistema(&sistema);
    QStringList eventos;
    gravarEventos(caixa, eventos);
    caixa.ObVO().Cd_TipoCaixa = 7;
    caixa.ObVO().Nm_TipoCaixa = QStringLiteral("Pista");
    caixa.Salvar();
    caixa.ObVO().Nm_TipoCaixa = QStringLiteral("Loja de conveniência");
    caixa.Salvar();
    EXPECT_EQ(eventos, (QStringList{"RegistroIncluido", "RegistroSalvo", "RegistroAlterado", "RegistroSalvo"}));
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_TipoCaixa AS v FROM TipoCaixa WHERE Cd_TipoCaixa = 7")).paraString(),
              QStringLiteral("Loja de conveniência"));
}

// A code already stored is inserted once and retried ten times, then the
// duplicate reaches the caller and the stored row stays as it was.
TEST_F(TabelasDeCodigoFinanceirasTest, CodigoExistenteTentadoOnzeVezes)
{
    executar(QStringLiteral("INSERT INTO TipoCaixa (Cd_TipoCaixa, Nm_TipoCaixa) VALUES (7, 'Pista')"));
    TipoCaixaContado caixa;
    caixa.setObBOSistema(&sistema);
    QStringList eventos;
    gravarEventos(caixa, eventos);
    caixa.ObVO().Cd_TipoCaixa = 7;
    caixa.ObVO().Nm_TipoCaixa = QStringLiteral("Loja");
    const Erro e = erroDe([&] { caixa.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALTipoCaixa.Incluir -> BOTipoCaixa.Incluir")))
        << e.fonte().toStdString();
    EXPECT_EQ(caixa.inclusoes(), 11);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_TipoCaixa AS v FROM TipoCaixa WHERE Cd_TipoCaixa = 7")).paraString(),
              QStringLiteral("Pista"));
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM TipoCaixa")).paraLong(), 1);
    EXPECT_TRUE(eventos.isEmpty());

    caixa.ObVO().Cd_TipoCaixa = 8;
    caixa.Incluir();
    EXPECT_EQ(caixa.inclusoes(), 12) << "a free code is inserted at the first try";
}

}  // namespace
