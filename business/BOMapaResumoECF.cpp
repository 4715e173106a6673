#include "BOMapaResumoECF.h"

#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Recordset.h"
#include "TransacaoAberta.h"

#include <optional>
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

// One coupon of the day as the walk over the grand totals reads it.
struct CupomDoDia {
    int32_t Cd_PessoaUsuaria;
    int32_t No_Impressora;
    int32_t No_CupomFiscal;
    QDateTime Dt_Emissao;
    Currency Vl_TotalLiquido, Vl_DescontoCF, Vl_Total, Vl_DesAcr, Vl_IssRetido, Vl_GTotal, Vl_Cancelamentos;
    Variant Ic_CupomConcluido;

    explicit CupomDoDia(const db::Recordset& rs)
        : Cd_PessoaUsuaria(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong()),
          No_Impressora(rs.valor(QStringLiteral("No_Impressora")).paraLong()),
          No_CupomFiscal(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong()),
          Dt_Emissao(rs.valor(QStringLiteral("Dt_Emissao")).paraData()),
          Vl_TotalLiquido(rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency()),
          Vl_DescontoCF(rs.valor(QStringLiteral("Vl_DescontoCF")).paraCurrency()),
          Vl_Total(rs.valor(QStringLiteral("Vl_Total")).paraCurrency()),
          Vl_DesAcr(rs.valor(QStringLiteral("Vl_DesAcr")).paraCurrency()),
          Vl_IssRetido(rs.valor(QStringLiteral("Vl_IssRetido")).paraCurrency()),
          Vl_GTotal(rs.valor(QStringLiteral("Vl_GTotal")).paraCurrency()),
          Vl_Cancelamentos(rs.valor(QStringLiteral("Vl_Cancelamentos")).paraCurrency()),
          Ic_CupomConcluido(rs.valor(QStringLiteral("Ic_CupomConcluido")))
    {
    }

    // How far the coupon's grand total is from the one that follows the
    // previous coupon's; 0 when it follows.
    Currency lacuna(const Currency& gtotalAnterior, const Currency& cancelamentosAnteriores) const
    {
        return gtotalAnterior + Vl_TotalLiquido + (Vl_Cancelamentos - cancelamentosAnteriores) + Vl_IssRetido -
               Vl_GTotal + Vl_DesAcr + Vl_DescontoCF;
    }
    // A null mark is not "not concluded".
    bool naoConcluido() const { return !Ic_CupomConcluido.ehNull() && !Ic_CupomConcluido.paraBoolean(); }
};


}  // namespace

BOMapaResumoECF::BOMapaResumoECF() : BO("BOMapaResumoECF") {}

void BOMapaResumoECF::Alterar(bool Ic_Salvando)
{
    try {
        TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("BOMapaResumoECF.Alterar"));
        BOBase::Alterar(Ic_Salvando);
        transacao.gravar();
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

void BOMapaResumoECF::Incluir()
{
    TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("BOMapaResumoECF.Incluir"));
    BOBase::Incluir();
    transacao.gravar();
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

void BOMapaResumoECF::antesDoVeredito(Tp_EdicaoEnum No_TipoEdicao)
{
    if (No_TipoEdicao != Tp_EdicaoInclusao && No_TipoEdicao != Tp_EdicaoAlteracao)
        return;
    ExcluirCupomNaoConcluido();
    RatearDescontoFinalCupomParaAlteracaoDigitadaDoItem();
}

void BOMapaResumoECF::ExcluirCupomNaoConcluido()
{
    protegido("ExcluirCupomNaoConcluido", [&] {
        const char* membro = "ExcluirCupomNaoConcluido";
        const VOMapaResumoECF& mapa = ObVO();
        BOCupomFiscal cupom;
        cupom.setObBOSistema(ObBOSistema());
        const auto excluir = [&](const CupomDoDia& c) {
            VOCupomFiscal& vo = cupom.ObVO();
            vo.Default();
            vo.Cd_PessoaUsuaria = c.Cd_PessoaUsuaria;
            vo.No_Impressora = static_cast<uint8_t>(c.No_Impressora);
            vo.No_CupomFiscal = c.No_CupomFiscal;
            vo.setDt_Emissao(c.Dt_Emissao);
            abrirConexao(membro);
            cupom.Consultar(false);
            cupom.Excluir();
            fecharConexao(membro);
        };
        abrirConexao(membro);
        db::Recordset rs = dal().rsCupomFiscais();
        fecharConexao(membro);

        Currency gtotalAnterior = mapa.Vl_GTotalInicial;
        Currency cancelamentosAnteriores;
        std::optional<CupomDoDia> penultimo, ultimo;
        for (; !rs.Eof(); rs.MoveNext()) {
            const CupomDoDia c(rs);
            const Currency lacuna = c.lacuna(gtotalAnterior, cancelamentosAnteriores);
            if (lacuna != Currency()) {
                if (c.Vl_TotalLiquido == lacuna && c.naoConcluido())
                    excluir(c);
                else if (c.Vl_GTotal == mapa.Vl_GTotalFinal &&
                         c.Vl_Total == mapa.Vl_Cancelamentos - c.Vl_Cancelamentos && c.naoConcluido())
                    excluir(c);
                else if (penultimo && c.lacuna(penultimo->Vl_GTotal, penultimo->Vl_Cancelamentos) == Currency())
                    excluir(*ultimo);
            }
            gtotalAnterior = c.Vl_GTotal;
            cancelamentosAnteriores = c.Vl_Cancelamentos;
            penultimo = std::move(ultimo);
            ultimo = c;
        }
        // The day's last coupon cancelled on the printer, concluded or not.
        if (ultimo && ultimo->Vl_GTotal == mapa.Vl_GTotalFinal &&
            ultimo->Vl_Total == mapa.Vl_Cancelamentos - ultimo->Vl_Cancelamentos)
            excluir(*ultimo);
    });
}

void BOMapaResumoECF::RatearDescontoFinalCupomParaAlteracaoDigitadaDoItem()
{
    const char* membro = "RatearDescontoFinalCupomParaAlteracaoDigitadaDoItem";
    protegido(membro, [&] {
        abrirConexao(membro);
        db::Recordset rs = dal().rsCupomFiscaisComDescontoFinalCupom();
        fecharConexao(membro);
        for (; !rs.Eof(); rs.MoveNext()) {
            const Currency desconto = rs.valor(QStringLiteral("Vl_DescontoCF")).paraCurrency();
            if (desconto <= Currency())
                continue;
            const Currency liquido = rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency();
            const double fator = desconto.paraDouble() / (liquido + desconto).paraDouble();
            abrirConexao(membro);
            dal().RatearDescontoFinalCupom(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong(),
                                           rs.valor(QStringLiteral("No_Impressora")).paraLong(),
                                           rs.valor(QStringLiteral("No_CupomFiscal")).paraLong(),
                                           rs.valor(QStringLiteral("Dt_Emissao")).paraData(), fator);
            fecharConexao(membro);
        }
        abrirConexao(membro);
        dal().ZerarDescontoFinalCupomNulo(sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(),
                                          ObVO().Dt_Movimento);
        fecharConexao(membro);
    });
}
