#include "FinancasDeTeste.h"

#include "BOContaAPagar.h"
#include "BOLanCaixaGeral.h"
#include "BOPagamento.h"
#include "BOPagamentoDeConta.h"
#include "BOPagamentoPorCaixa.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"

namespace {

using teste::erroDe;

// Payable 1 of 100.00 of company 1, nothing paid; an empty cash book.
class PagamentoDaContaAPagarTest : public FinancasDeTeste {
protected:
    void preparar() override
    {
        FinancasDeTeste::preparar();
        contaAPagar(1, "100");
    }

    // A payment of payable 1 by a cash entry, as a payables screen makes it,
    // in one transaction (its own, or the caller's it joins): the payment,
    // its link to the payable, the cash entry and its means row, then the
    // payable saved again.
    void pagar(BOSistema& s, const char* valor)
    {
        emTransacao(s, [&] {
            const Currency quanto = Currency::deTextoSql(QLatin1String(valor));
            const int32_t codigo = incluirPagamento(s, quanto);
            ligar(s, codigo);
            pagarPeloCaixa(s, codigo, quanto);
            PontoDeParada::aqui("PagamentoDaContaAPagar.AntesDaConta");
            salvarConta(s);
        });
    }
    // A payment already stored tied to payable 1, which is saved again.
    void ligarPagamentoFeito(BOSistema& s, int32_t codigo)
    {
        emTransacao(s, [&] {
            ligar(s, codigo);
            salvarConta(s);
        });
    }

    static void emTransacao(BOSistema& s, const std::function<void()>& passos)
    {
        const QString rotulo = QStringLiteral("Pagar");
        s.ObVO().IniciarTransacao(rotulo);
        try {
            passos();
        } catch (...) {
            s.ObVO().CancelarTransacao(rotulo);
            throw;
        }
        s.ObVO().GravarTransacao(rotulo);
    }
    int32_t incluirPagamento(BOSistema& s, const Currency& quanto)
    {
        BOPagamento pagamento;
        pagamento.setObBOSistema(&s);
        VOPagamento& p = pagamento.ObVO();
        p.Vl_Pagamento = p.Vl_Principal = quanto;
        p.Dt_Pagamento = hoje;
        p.No_PagamentoDe = PagamentoDeConta;
        p.No_PagamentoPor = PagamentoPorCaixa;
        pagamento.Incluir();
        return p.Cd_Pagamento;
    }
    static void ligar(BOSistema& s, int32_t codigo)
    {
        BOPagamentoDeConta ligacao;
        ligacao.setObBOSistema(&s);
        ligacao.ObVO().Cd_PessoaUsuaria = 1;
        ligacao.ObVO().No_ContasAPagar = 1;
        ligacao.ObVO().Cd_Pagamento = codigo;
        ligacao.Incluir();
    }
    void pagarPeloCaixa(BOSistema& s, int32_t codigo, const Currency& quanto)
    {
        BOLanCaixaGeral lancamento;
        lancamento.setObBOSistema(&s);
        VOLanCaixaGeral& l = lancamento.ObVO();
        l.Cd_PessoaUsuaria = 1;
        l.Dt_Lancamento = hoje;
        l.Ds_Historico = QStringLiteral("PAGAMENTO DISTRIBUIDORA");
        l.Vl_Lancamento = quanto;
        lancamento.Incluir();
        BOPagamentoPorCaixa meio;
        meio.setObBOSistema(&s);
        meio.ObVO().Cd_PessoaUsuaria = 1;
        meio.ObVO().Cd_Pagamento = codigo;
        meio.ObVO().Dt_Lancamento = l.Dt_Lancamento;
        meio.ObVO().No_LancamentoCaixaGeral = l.No_LancamentoCaixaGeral;
        meio.Incluir();
    }
    static void salvarConta(BOSistema& s)
    {
        BOContaAPagar conta;
        conta.setObBOSistema(&s);
        conta.ObVO().Cd_PessoaUsuaria = 1;
        conta.ObVO().No_ContasAPagar = 1;
        conta.Consultar();
        conta.Alterar();
    }
    bool segundaEstacaoRecusada(const QString& passo, const std::function<void(BOSistema&)>& segunda);
    // The payable's totals and situation as stored.
    QString conta()
    {
        // A payable never saved by its object holds no totals yet.
        return linhas(QStringLiteral("SELECT COALESCE(Vl_Pagamentos, 0) AS Vl_Pagamentos, COALESCE(Vl_SaldoDebito, 0) "
                                     "AS Vl_SaldoDebito, No_Situacao FROM ContaAPagar"),
                      [](db::Recordset& rs) {
                          return QStringLiteral("%1/%2/%3")
                              .arg(rs.valor(QStringLiteral("Vl_Pagamentos")).paraCurrency().paraDouble(), 0, 'f', 2)
                              .arg(rs.valor(QStringLiteral("Vl_SaldoDebito")).paraCurrency().paraDouble(), 0, 'f', 2)
                              .arg(rs.valor(QStringLiteral("No_Situacao")).paraLong());
                      })
            .join(QLatin1Char(' '));
    }
    QString linhasDoPagamento()
    {
        QStringList r;
        for (const char* tabela : {"Pagamento", "PagamentoDeConta", "PagamentoPorCaixa", "LanCaixaGeral"})
            r << QStringLiteral("%1:%2").arg(QLatin1String(tabela)).arg(contar(QLatin1String(tabela)));
        return r.join(QLatin1Char(' '));
    }
};

TEST_F(PagamentoDaContaAPagarTest, PagamentoPeloCaixaAtualizaAConta)
{
    pagar(sistema, "-60");
    EXPECT_EQ(conta(), QStringLiteral("60.00/40.00/2"));
    EXPECT_EQ(linhasDoPagamento(), QStringLiteral("Pagamento:1 PagamentoDeConta:1 PagamentoPorCaixa:1 LanCaixaGeral:1"));
    EXPECT_EQ(livroDoCaixa(), QStringLiteral("1:-60.00/-60.00"));
}

// Killed after the cash entry and before the payable's save: nothing of the payment.
TEST_F(PagamentoDaContaAPagarTest, MortoAntesDaContaNaoDeixaNada)
{
    const QString passo = QStringLiteral("pagarConta");
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outro;
        abrirNoOutroProcesso(outro);
        pagar(outro, "-60");
        FAIL() << "the step went past its point";
    }
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, "PagamentoDaContaAPagar.AntesDaConta", teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(linhasDoPagamento(), QStringLiteral("Pagamento:0 PagamentoDeConta:0 PagamentoPorCaixa:0 LanCaixaGeral:0"));
    EXPECT_EQ(conta(), QStringLiteral("0.00/0.00/1"));
}

// Two stations paying the payable of 100.00 at once, the first one's
// payment of 60.00 still uncommitted when the second one pays 60.00 by
// `segunda`: the second one's link waits for the payable's row until the
// first commits, and its save then sees both payments and is refused with
// nothing left of it. True when the test got that far.
bool PagamentoDaContaAPagarTest::segundaEstacaoRecusada(const QString& passo,
                                                         const std::function<void(BOSistema&)>& segunda)
{
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outro;
        abrirNoOutroProcesso(outro);
        marcar("pronto\n");
        const Erro e = erroDe([&] { segunda(outro); });
        std::printf("recusa: %s\n", e.descricao().toUtf8().constData());
        outro.FecharConexao(QStringLiteral("Tela"));
        return false;
    }
    sistema.ObVO().IniciarTransacao(QStringLiteral("Tela"));
    pagar(sistema, "-60");
    QString saida;
    const bool terminou = gravarComOutroProcessoEsperando(passo, "pronto\n", saida);
    EXPECT_TRUE(terminou) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral(") Pagamento superior ao valor do débito"))) << saida.toStdString();
    EXPECT_EQ(conta(), QStringLiteral("60.00/40.00/2"));
    EXPECT_EQ(contar(QStringLiteral("PagamentoDeConta")), 1);
    return terminou;
}

TEST_F(PagamentoDaContaAPagarTest, DuasEstacoesNaoPagamAMais)
{
    if (segundaEstacaoRecusada(QStringLiteral("segundo pagamento"), [&](BOSistema& s) { pagar(s, "-60"); })) {
        EXPECT_EQ(linhasDoPagamento(),
                  QStringLiteral("Pagamento:1 PagamentoDeConta:1 PagamentoPorCaixa:1 LanCaixaGeral:1"));
    }
}

// The same with the second station tying a payment it already stored:
// nothing else it writes waits for the first station, only the payable's row.
TEST_F(PagamentoDaContaAPagarTest, DuasEstacoesLigandoPagamentoFeitoNaoPagamAMais)
{
    if (!teste::PassoMorto::ehOPasso(QStringLiteral("segunda ligacao")))
        pagamento(50, "-60");
    segundaEstacaoRecusada(QStringLiteral("segunda ligacao"), [&](BOSistema& s) { ligarPagamentoFeito(s, 50); });
}

}  // namespace
