#include "BOMapaResumoECF.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"

namespace {

constexpr int totalizadoresDoMapa = 20;

QString doSlot(const char* prefixo, int n)
{
    return QLatin1String(prefixo) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

BOMapaResumoECF::BOMapaResumoECF() : BO("BOMapaResumoECF") {}

void BOMapaResumoECF::Alterar(bool Ic_Salvando)
{
    try {
        BOBase::Alterar(Ic_Salvando);
    } catch (const Erro& e) {
        if (e.numero() != ErroNumero::ViolacaoIntegridade)
            throw;
        // The source as the update failed, before the chain's own.
        const QString fonte = e.fonte().section(QStringLiteral(" -> BOMapaResumoECF.Alterar"), 0, 0);
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("Erro de integridade referencial, provavelmente já existe mapa resumo para essa "
                                  "impressora com número de contador de reduções igual nesta mesma data."),
                   fonte + QStringLiteral(" -> BOMapaResumoECF.Alterar, "));
    }
}

VOMapaResumoECF& BOMapaResumoECF::ConsultarUltimo(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("ConsultarUltimo", [&]() -> VOMapaResumoECF& {
        return dal().ConsultarUltimo(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

VOMapaResumoECF& BOMapaResumoECF::ConsultarAnterior(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("ConsultarAnterior", [&]() -> VOMapaResumoECF& {
        return dal().ConsultarAnterior(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

Currency BOMapaResumoECF::ConsultaVendaParaAliquota(const Currency& Pc_Aliquota)
{
    return protegido("ConsultaVendaParaAliquota", [&] { return dal().ConsultaVendaParaAliquota(Pc_Aliquota); });
}

void BOMapaResumoECF::guardarDiaFechado() const
{
    const QString rotulo = QStringLiteral("BOMapaResumoECF.Validar");
    sistema().AbrirConexao(rotulo);
    const VOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria().Consultar(false);
    if (ObVO().Dt_Movimento <= empresa.Dt_UltimoFechamento)
        lancarRecusa(ErroNumero::Validacao, classe(), "Validar",
                     QStringLiteral("O movimento desse dia foi fechado, operação não permitida."));
    sistema().FecharConexao(rotulo);
}

BOMapaResumoECF::Totalizadores BOMapaResumoECF::somaTotalizadores() const
{
    const VOMapaResumoECF& m = ObVO();
    Totalizadores t{m.Vl_Isentas + m.Vl_NaoIncidencia + m.Vl_SubTrib, Currency()};
    for (int n = 1; n <= totalizadoresDoMapa; ++n) {
        const Currency valor = m.obter(doSlot("Vl_T", n)).paraCurrency();
        if (m.obter(doSlot("Tp_T", n)).paraLong() == No_TotalizadorECFIcms)
            t.mercadorias += valor;
        else
            t.servicos += valor;
    }
    return t;
}

void BOMapaResumoECF::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta)
        return;
    guardarDiaFechado();
    if (No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const VOMapaResumoECF& m = ObVO();
    falhas.se(m.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar a empresa usuária"));
    falhas.se(m.No_Impressora == 0, QStringLiteral(") É obrigatório informar o número do ECF"));

    const Currency liquida = m.Vl_GTotalFinal - m.Vl_GTotalInicial - m.Vl_Cancelamentos - m.Vl_Descontos;
    const Totalizadores t = somaTotalizadores();
    const Currency soma = t.mercadorias + t.servicos;
    falhas.se(liquida - m.Vl_Servicos != t.mercadorias,
              QStringLiteral(") Total da venda de produtos calculado no mapa resumo não confere com a soma dos "
                             "totalizadores"));
    falhas.se(m.Vl_Servicos != t.servicos,
              QStringLiteral(") Total de venda de serviços calculado no mapa resumo não confere com a soma dos "
                             "totalizadores"));
    falhas.se(liquida < Currency(), QStringLiteral(") O valor da venda não pode ser menor que zero"));
    falhas.se(m.Vl_GTotalInicial > m.Vl_GTotalFinal, QStringLiteral(") não é permitido GT inicial maior que GT final"));
    falhas.se(liquida != soma,
              QStringLiteral(") Venda líquida não confere com a soma dos totalizadores (Venda Líquida =%1 "
                             "Totalizadores=%2 diferença:%3)")
                  .arg(FormatoBR::numero(liquida, QStringLiteral("###,###,##0.00")),
                       FormatoBR::numero(soma, QStringLiteral("###,###,##0.00")),
                       FormatoBR::numero(liquida - soma, QStringLiteral("###,###,###,##0.00"))));

    falhas.se(m.Qt_ContReducoes == 0, QStringLiteral(") Contador de reduções não pode ser zero"));
    falhas.se(m.No_CupomFiscalInicial == 0, QStringLiteral(") Cupom fiscal inicial não pode ser zero"));
    falhas.se(m.No_CupomFiscalFinal == 0, QStringLiteral(") Cupom fiscal final não pode ser zero"));
}
