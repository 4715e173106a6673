#include "NotaDoCupom.h"

#include "BOCidade.h"
#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemNotaSaida.h"
#include "BOLogradouro.h"
#include "BONaturezaProduto.h"
#include "BONotaSaida.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOCidade.h"
#include "VOCliente.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemNotaSaida.h"
#include "VONaturezaProduto.h"
#include "VONotaSaida.h"
#include "VOProduto.h"

namespace {

constexpr int larguraIdentificacao = 60;

QString semZero(int32_t numero) { return numero == 0 ? QString() : QString::number(numero); }

// The state of a street's city; 0 for a street or city that is not there.
int32_t ufDoLogradouro(BOSistema& sistema, int32_t Cd_Logradouro)
{
    BOLogradouro logradouro;
    logradouro.setObBOSistema(&sistema);
    logradouro.ObVO().Cd_Logradouro = Cd_Logradouro;
    try {
        logradouro.Consultar(true);
    } catch (const Erro& e) {
        if (e.numero() != ErroNumero::RegistroNaoEncontrado && e.numero() != ErroNumero::ChaveNaoInformada
            && e.numero() != ErroNumero::Validacao)
            throw;
        return 0;
    }
    return logradouro.ObBOCidade().ObVO().Cd_UF();
}

}  // namespace

QString NotaDoCupom::identificacaoDoCupom(int32_t No_CupomFiscal, uint8_t No_Impressora)
{
    return (QStringLiteral("TRIBUTADO PELO CF:") + semZero(No_CupomFiscal) + QStringLiteral(" CX:")
            + semZero(No_Impressora))
        .left(larguraIdentificacao);
}

void NotaDoCupom::incluirNota()
{
    BOEmpresaUsuaria& empresa = m_cupom.sistema().ObBOEmpresaUsuaria();
    empresa.Consultar(false);
    const VOEmpresaUsuaria& e = empresa.ObVO();
    const VOCupomFiscal& c = m_cupom.ObVO();
    VONotaSaida& n = m_cupom.notaMantida().ObVO();
    n.Cd_PessoaUsuaria = e.Cd_PessoaUsuaria();
    n.setCd_TipoNF(e.Cd_TipoNfFaturamento);
    n.Cd_Veiculo = c.Cd_Veiculo;
    n.Dt_Emissao = c.Dt_Emissao();
    n.Dt_Vencimento = c.Dt_Vencimento;
    n.setCd_Pessoa(c.Cd_Cliente());
    n.No_Km = c.No_Km;
    n.Vl_Total = c.Vl_Total;
    n.Vl_TotalLiquido = c.Vl_TotalLiquido;
    n.Cd_ContaAReceber = 0;
    n.Cd_Caixa = c.Cd_Caixa;
    n.Nm_IdCliente = identificacaoDoCupom(c.No_CupomFiscal, c.No_Impressora);
    n.Hr_Emissao = Relogio::atual().agora().time().toString(QStringLiteral("HH:mm:ss"));
    n.Vl_TotProd = c.Vl_TotProd;
    n.Vl_BasCalIcms = c.Vl_BasCalIcms;
    n.Vl_Icms = c.Vl_Icms;
    n.Vl_TotSer = c.Vl_TotSer;
    n.Vl_BasCalIss = c.Vl_BasCalIss;
    n.Vl_Iss = c.Vl_Iss;
    n.Tx_Iss = c.Tx_Iss;
    n.No_CupomFinal = c.No_CupomFiscal;
    n.Cd_Operacao = OperacaoNotaCupom;
    n.Vl_Isentas = c.Vl_Isentas;
    n.Vl_SubTrib = c.Vl_SubTrib;
    n.Fl_NfServicosDeCupom = false;
    n.Fl_FatVariosCupons = false;
    n.Fl_FatUnicoCupom = true;
    n.setCd_Transportador(c.Cd_Cliente());
    n.Ic_Concluido = false;
    n.Nm_Observacao = c.Nm_IdCliente.isEmpty() ? c.Id_CampoExtraCF : c.Nm_IdCliente;
    m_cupom.notaMantida().Salvar();
}

bool NotaDoCupom::vendaInterestadual()
{
    BOSistema& sistema = m_cupom.sistema();
    const int32_t ufCliente = ufDoLogradouro(sistema, m_cupom.ObBOCliente().ObVO().Cd_Logradouro());
    const int32_t ufEmpresa = ufDoLogradouro(sistema, sistema.ObBOEmpresaUsuaria().ObVO().Cd_Logradouro());
    return ufCliente != 0 && ufCliente != ufEmpresa;
}

void NotaDoCupom::incluirItens()
{
    BOProduto produto;
    produto.setObBOSistema(m_cupom.ObBOSistema());
    const bool interestadual = vendaInterestadual();
    BOCupomFiscal::Recordset itens = m_cupom.dal().ConsultarItens(TodosItens, false);
    for (itens->MoveFirst(); !itens->Eof(); itens->MoveNext())
        incluirItem(*itens, produto, interestadual);
    m_cupom.notaMantida().Salvar();
}

void NotaDoCupom::incluirItem(db::Recordset& linha, BOProduto& produto, bool interestadual)
{
    const int32_t Cd_PessoaUsuaria = m_cupom.sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    BONotaSaida& nota = m_cupom.notaMantida();
    VOItemNotaSaida& i = nota.ObBOItemNotaSaida().ObVO();
    i.Cd_PessoaUsuaria = Cd_PessoaUsuaria;
    i.setCd_TipoNF(nota.ObVO().Cd_TipoNF());
    i.No_Nota = nota.ObVO().No_Nota;
    i.No_Item = linha.valor(QStringLiteral("No_Item")).paraByte();
    i.setCd_Produto(linha.valor(QStringLiteral("Cd_Produto")).paraLong());
    i.Qt_Unidade = linha.valor(QStringLiteral("Qt_Unidade")).paraDouble();
    i.Vl_UnitVenda = linha.valor(QStringLiteral("Vl_UnitVenda")).paraCurrency();
    i.No_SitTributaria = linha.valor(QStringLiteral("No_SitTributaria")).paraString();
    i.Tx_Icms = linha.valor(QStringLiteral("Tx_Icms")).paraSingle();
    i.Tx_BaseCalculo = linha.valor(QStringLiteral("Tx_BaseCalculo")).paraSingle();
    i.No_TribIcms = linha.valor(QStringLiteral("No_TribIcms")).paraString();
    const Variant abastecimento = linha.valor(QStringLiteral("Cd_Abastecimento"));
    i.Cd_Abastecimento = abastecimento.ehNull() ? 0 : abastecimento.paraLong();
    i.Cd_LancamentoCardex = 0;
    i.Cd_SisTubulacao = 0;

    produto.ObVO().Cd_PessoaUsuaria = Cd_PessoaUsuaria;
    produto.ObVO().Cd_Produto = i.Cd_Produto();
    produto.Consultar(false, true);
    const VONaturezaProduto& natureza = produto.ObBONaturezaProduto().ObVO();
    i.Cd_CfopItem = interestadual ? natureza.Cd_CFOPNotaCupomInterestadual : natureza.Cd_CFOPNotaCupomEstadual;
    i.Cd_CompCFOP = interestadual ? natureza.Cd_CompCFOPNotaCupomInterestadual : natureza.Cd_CompCFOPNotaCupomEstadual;
    nota.ObBOItemNotaSaida().Incluir();
}

void NotaDoCupom::excluirNota()
{
    const VOCupomFiscal& cupom = m_cupom.ObVO();
    if (cupom.No_NF == 0)
        return;
    const VOEmpresaUsuaria& empresa = m_cupom.sistema().ObBOEmpresaUsuaria().ObVO();
    BONotaSaida& nota = m_cupom.notaMantida();
    nota.ObVO().Cd_PessoaUsuaria = empresa.Cd_PessoaUsuaria();
    nota.ObVO().setCd_TipoNF(empresa.Cd_TipoNfFaturamento);
    nota.ObVO().No_Nota = cupom.No_NF;
    nota.Consultar(false);
    nota.Excluir(CdTipoExclusaoLogica);
}
