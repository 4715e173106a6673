#include "RegistroDoCupom.h"

#include "BOBase.h"
#include "BOCupomFiscal.h"
#include "BONotaSaida.h"
#include "BOSistema.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "RetentativaDeInclusao.h"
#include "VOCupomFiscal.h"
#include "VONotaSaida.h"
#include "VOVendaCartaoPorCupomFiscal.h"

namespace {

bool chaveOuLinhaAusente(const Erro& e)
{
    return e.numero() == ErroNumero::ChaveNaoInformada || e.numero() == ErroNumero::RegistroNaoEncontrado;
}

}  // namespace

void RegistroDoCupom::prepararVendaCartao(BOCupomFiscal& cupom)
{
    BOVendaCartaoPorCupomFiscal& venda = cupom.vendaCartaoMantida();
    const VOCupomFiscal& registro = cupom.ObVO();
    venda.setObBOSistema(cupom.ObBOSistema());
    VOVendaCartaoPorCupomFiscal& chave = venda.ObVO();
    chave.Cd_PessoaUsuaria = registro.Cd_PessoaUsuaria;
    chave.No_CupomFiscal = registro.No_CupomFiscal;
    chave.No_Impressora = registro.No_Impressora;
    chave.setDt_Emissao(registro.Dt_Emissao());
}

bool RegistroDoCupom::geraNota(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir) const
{
    return Ic_GerarNotaFiscalSeOTipoDoCupomExigir && m_cupom.ObVO().Tp_ImpNf == Tp_ImpNfEnumNaVenda;
}

bool RegistroDoCupom::vendaCartaoConcluida() const
{
    return m_cupom.ObVO().Tp_Venda == Tp_VendaACreditoCartao && m_cupom.ObVO().Ic_CupomConcluido;
}

void RegistroDoCupom::gerarNotaFiscal()
{
    m_cupom.IncluirNotaFiscal();
    m_cupom.IncluirItemNotaFiscal();
    m_cupom.ObVO().No_NF = m_cupom.notaMantida().ObVO().No_Nota;
}

void RegistroDoCupom::incluir(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir, bool Ic_ImportandoDados)
{
    DALCupomFiscal& dal = m_cupom.dal();
    BOSistema& sistema = m_cupom.sistema();
    uint8_t retentativas = 0;
    const auto passo = [&](const auto& corpo) {
        executarComRetentativas(dal, sistema, corpo, [&](int32_t numero) {
            return numero == ErroNumero::ViolacaoIntegridade && retentativas++ < BOBase::maxRetentativas;
        });
    };
    passo([&] { m_cupom.Validar(Tp_EdicaoInclusao, false, Ic_ImportandoDados); });
    passo([&] { BOModulo::atribuirValorComposSequencial(dal, sistema); });
    passo([&] { dal.Incluir(); });
    passo([&] { BOModulo::incrementarValorComposSequencial(dal, sistema); });
    if (geraNota(Ic_GerarNotaFiscalSeOTipoDoCupomExigir))
        passo([&] {
            gerarNotaFiscal();
            dal.Alterar(false);
        });
    if (vendaCartaoConcluida())
        passo([&] {
            prepararVendaCartao(m_cupom);
            m_cupom.vendaCartaoMantida().Salvar();
        });
    emit m_cupom.RegistroIncluido();
}

void RegistroDoCupom::alterar(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir, bool Ic_Salvando, bool Ic_FaturandoCupom,
                              bool Ic_ImportandoDados)
{
    m_cupom.Validar(Tp_EdicaoAlteracao, Ic_FaturandoCupom, Ic_ImportandoDados);
    m_cupom.dal().Alterar(Ic_Salvando);
    m_cupom.CalcularConsumo();
    if (geraNota(Ic_GerarNotaFiscalSeOTipoDoCupomExigir)) {
        gerarNotaFiscal();
        m_cupom.ObVO().Ic_CupomConcluido = true;
        m_cupom.dal().Alterar(false);
    }
    if (!Ic_FaturandoCupom && vendaCartaoConcluida()) {
        prepararVendaCartao(m_cupom);
        // A card-sale record its own rules refuse is left unsaved.
        BOVendaCartaoPorCupomFiscal& venda = m_cupom.vendaCartaoMantida();
        if (venda.eValido(Tp_EdicaoAlteracao))
            venda.Salvar();
    }
    emit m_cupom.RegistroAlterado();
}

void RegistroDoCupom::excluirVendaCartao()
{
    // A coupon without card sale is deleted all the same.
    try {
        m_cupom.ObBOVendaCartaoPorCupomFiscal().Excluir();
    } catch (const Erro&) {
    }
}

bool RegistroDoCupom::excluir()
{
    m_cupom.Validar(Tp_EdicaoExclusao, false, false);
    excluirVendaCartao();
    bool excluido = m_cupom.dal().ExcluirRecebimentos();
    if (excluido) {
        m_cupom.ExcluirItens();
        m_cupom.dal().Excluir();
        m_cupom.ExcluirNotaFiscal();
    }
    emit m_cupom.RegistroExcluido();
    return excluido;
}

void RegistroDoCupom::salvar(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir, bool Ic_ImportandoDados)
{
    try {
        m_cupom.Alterar(Ic_GerarNotaFiscalSeOTipoDoCupomExigir, true, false, Ic_ImportandoDados);
    } catch (const Erro& e) {
        if (!chaveOuLinhaAusente(e))
            throw;
        try {
            m_cupom.Incluir(Ic_GerarNotaFiscalSeOTipoDoCupomExigir, Ic_ImportandoDados);
        } catch (const Erro& e) {
            if (!chaveOuLinhaAusente(e))
                throw;
        }
    }
    emit m_cupom.RegistroSalvo();
}

VOCupomFiscal& RegistroDoCupom::consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    m_cupom.Validar(Tp_EdicaoConsulta, false, false);
    m_cupom.dal().Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    return m_cupom.ObVO();
}

bool RegistroDoCupom::consultarUltimo(const QDateTime& Dt_Movimento)
{
    static const QString rotulo = QStringLiteral("BOCupomFiscal.ConsultarUltimo");
    m_cupom.sistema().AbrirConexao(rotulo);
    m_cupom.dal().ConsultarUltimo(Dt_Movimento);
    m_cupom.sistema().FecharConexao(rotulo);
    return true;
}
