#include "DALLanCaixaGeral.h"

#include "ErrosQuintor.h"
#include "Recordset.h"
#include "UnidadeDoLivro.h"

DALLanCaixaGeral::DALLanCaixaGeral()
    : DAL("DALLanCaixaGeral", "LanCaixaGeral",
          {{{"Cd_PessoaUsuaria", "No_LancamentoCaixaGeral"}},
           {{"Cd_PessoaUsuaria", "Cd_Caixa"}, UsoConsultar | UsoExcluir}},
          {"No_LancamentoCaixaGeral"})
{
}

bool DALLanCaixaGeral::Existe()
{
    return protegido("Existe", [&] {
        const QStringList* chave = chaveInformada(UsoConsultar);
        if (!chave)
            recusar(ErroNumero::ChaveNaoInformada, "Existe");
        return !abrirDaChave(*chave).Eof();
    });
}

void DALLanCaixaGeral::antesDeEscrever()
{
    UnidadeDoLivro::travarNaTransacao(ObVOSistema(), DialetoSql::Livro::CaixaGeral,
                                      empresaGravada(ObVO().Cd_PessoaUsuaria));
}

QString DALLanCaixaGeral::pagamentosRelacionados(Ligacao ligacao, const QString& comparado) const
{
    const bool conta = ligacao == Ligacao::Conta;
    QStringList linhas{
        QStringLiteral("SELECT D.Cd_PessoaUsuaria,"),
        conta ? QStringLiteral("       D.No_ContasAPagar") : QStringLiteral("       D.No_Despesa"),
        QStringLiteral("FROM   LanCaixaGeral A"),
        QStringLiteral("       INNER JOIN PagamentoPorCaixa B On B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"),
        QStringLiteral("                  And B.No_LancamentoCaixaGeral = A.No_LancamentoCaixaGeral"),
        QStringLiteral("       INNER JOIN Pagamento C On C.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"),
        QStringLiteral("                  And C.Cd_Pagamento = B.Cd_Pagamento"),
        conta ? QStringLiteral("       INNER JOIN PagamentoDeConta D On D.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria")
              : QStringLiteral("       INNER JOIN PagamentoDeDespesa D On D.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"),
        QStringLiteral("                  And D.Cd_Pagamento = C.Cd_Pagamento"),
        QStringLiteral("WHERE  A.No_LancamentoCaixaGeral = ") + QString::number(ObVO().No_LancamentoCaixaGeral)};
    if (!comparado.isEmpty())
        linhas << QStringLiteral("       And %1 <> C.Vl_Pagamento").arg(comparado);
    return linhas.join(QLatin1Char('\r')) + QLatin1Char('\r');
}

db::Recordset DALLanCaixaGeral::ObterPagamentoDeContaAPagarRelacionada()
{
    return abrirDesligada("ObterPagamentoDeContaAPagarRelacionada", pagamentosRelacionados(Ligacao::Conta));
}

db::Recordset DALLanCaixaGeral::ObterPagamentoDeDespesaRelacionada()
{
    return abrirDesligada("ObterPagamentoDeDespesaRelacionada", pagamentosRelacionados(Ligacao::Despesa));
}

db::Recordset DALLanCaixaGeral::ObterPagamentoDeContaAPagarRelacionadaComValorDivergente()
{
    return abrirDesligada("ObterPagamentoDeContaAPagarRelacionadaComValorDivergente",
                          pagamentosRelacionados(Ligacao::Conta, QStringLiteral("A.Vl_Lancamento")));
}

db::Recordset DALLanCaixaGeral::ObterPagamentoDeDespesaRelacionadaComValorDivergente()
{
    return abrirDesligada("ObterPagamentoDeDespesaRelacionadaComValorDivergente",
                          pagamentosRelacionados(Ligacao::Despesa, QStringLiteral("A.Vl_Lancamento")));
}

db::Recordset DALLanCaixaGeral::ObterPagamentoDeContaAPagarRelacionadaComValorDivergente(const Currency& Vl_Lancamento)
{
    return abrirDesligada("ObterPagamentoDeContaAPagarRelacionadaComValorDivergente",
                          pagamentosRelacionados(Ligacao::Conta, Vl_Lancamento.paraTextoSql()));
}

db::Recordset DALLanCaixaGeral::ObterPagamentoDeDespesaRelacionadaComValorDivergente(const Currency& Vl_Lancamento)
{
    return abrirDesligada("ObterPagamentoDeDespesaRelacionadaComValorDivergente",
                          pagamentosRelacionados(Ligacao::Despesa, Vl_Lancamento.paraTextoSql()));
}
