#include "BOItemCupomFiscal.h"

#include "BOAbastecimento.h"
#include "BOBomba.h"
#include "BOCardex.h"
#include "BOEmpresaUsuaria.h"
#include "BOGradeComissao.h"
#include "BONaturezaProduto.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Data.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "RetentativaDeInclusao.h"
#include "TextosECF.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr int32_t AbastecimentoJaBaixado = ErroNumero::hr(0x8004032D);

// Reads the related object again when its key `campo` differs from the
// item's code (and, with `daEmpresa`, when it belongs to another company
// than the user company): reset, the user company and the code set, then
// `ler`.
template <class R, class Ler>
void atualizarDaEmpresa(BOSistema* sistema, const char* procedimento, R& relacionado, const char* campo,
                        int32_t codigo, bool daEmpresa, Ler ler)
{
    const QString chave = QLatin1String(campo);
    atualizarRelacionado(
        sistema, "BOItemCupomFiscal", procedimento,
        [&] {
            return relacionado.ObVO().obter(chave).paraLong() != codigo
                   || (daEmpresa && relacionado.ObVO().Cd_PessoaUsuaria != empresaUsuaria(sistema));
        },
        [&] {
            relacionado.setObBOSistema(sistema);
            relacionado.ObVO().Default();
            relacionado.ObVO().Cd_PessoaUsuaria = empresaUsuaria(sistema);
            relacionado.ObVO().definir(chave, Variant(codigo));
            ler();
        },
        [&] { relacionado.ObVO().Default(); });
}

// Runs the step; a failure numbered among `passados` is passed over (true),
// any other goes up.
template <class F>
bool falhouCom(std::initializer_list<int32_t> passados, F&& passo)
{
    try {
        passo();
        return false;
    } catch (const Erro& e) {
        if (std::find(passados.begin(), passados.end(), e.numero()) == passados.end())
            throw;
        return true;
    }
}

template <class F>
bool faltouChaveOuRegistro(F&& passo)
{
    return falhouCom({ErroNumero::ChaveNaoInformada, ErroNumero::RegistroNaoEncontrado}, std::forward<F>(passo));
}

[[noreturn]] void recusarBaixa(int32_t numero, const QString& descricao)
{
    throw Erro(numero, descricao, QStringLiteral("BOItemCupomFiscal.BaixarAbastecimento, "));
}

// The tax situation read as a number, as "6" and "06" both are.
int situacaoTributaria(const QString& texto)
{
    return texto.trimmed().toInt();
}

}  // namespace

BOItemCupomFiscal::BOItemCupomFiscal()
    : BO("BOItemCupomFiscal"),
      m_produto(std::make_shared<BOProduto>()),
      m_abastecimento(std::make_shared<BOAbastecimento>()),
      m_cardex(std::make_shared<BOCardex>()),
      m_bomba(std::make_shared<BOBomba>())
{
}

BOItemCupomFiscal::~BOItemCupomFiscal() = default;

void BOItemCupomFiscal::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_produto->setObBOSistema(sistema);
    m_abastecimento->setObBOSistema(sistema);
    m_cardex->setObBOSistema(sistema);
    m_bomba->setObBOSistema(sistema);
}

// ---- related objects ----

BOBomba& BOItemCupomFiscal::ObBOBomba() const
{
    AtualizarBomba();
    return *m_bomba;
}

void BOItemCupomFiscal::setObBOBomba(std::shared_ptr<BOBomba> bomba)
{
    m_bomba = std::move(bomba);
    ObVO().Cd_Bomba = m_bomba->ObVO().Cd_Bomba;
}

BOProduto& BOItemCupomFiscal::ObBOProduto() const
{
    AtualizarProduto();
    return *m_produto;
}

void BOItemCupomFiscal::setObBOProduto(std::shared_ptr<BOProduto> produto)
{
    m_produto = std::move(produto);
    ObVO().setCd_Produto(m_produto->ObVO().Cd_Produto);
}

BOAbastecimento& BOItemCupomFiscal::ObBOAbastecimento() const
{
    AtualizarAbastecimento();
    return *m_abastecimento;
}

void BOItemCupomFiscal::setObBOAbastecimento(std::shared_ptr<BOAbastecimento> abastecimento)
{
    m_abastecimento = std::move(abastecimento);
}

BOCardex& BOItemCupomFiscal::ObBOCardex() const
{
    AtualizarCardex();
    return *m_cardex;
}

void BOItemCupomFiscal::setObBOCardex(std::shared_ptr<BOCardex> cardex)
{
    m_cardex = std::move(cardex);
}

void BOItemCupomFiscal::AtualizarProduto() const
{
    atualizarDaEmpresa(ObBOSistema(), "AtualizarProduto", *m_produto, "Cd_Produto", ObVO().Cd_Produto(), true,
                       [&] { m_produto->Consultar(true, true); });
}

void BOItemCupomFiscal::AtualizarBomba() const
{
    atualizarDaEmpresa(ObBOSistema(), "AtualizarBomba", *m_bomba, "Cd_Bomba", ObVO().Cd_Bomba, false,
                       [&] { m_bomba->Consultar(true); });
}

void BOItemCupomFiscal::AtualizarAbastecimento() const
{
    atualizarDaEmpresa(ObBOSistema(), "AtualizarAbastecimento", *m_abastecimento, "Cd_Abastecimento",
                       ObVO().Cd_Abastecimento, false, [&] { m_abastecimento->Consultar(true); });
}

void BOItemCupomFiscal::AtualizarCardex() const
{
    atualizarDaEmpresa(ObBOSistema(), "AtualizarCardex", *m_cardex, "Cd_LancamentoCardex",
                       ObVO().Cd_LancamentoCardex, false, [&] { m_cardex->Consultar(true); });
}

// ---- validation ----

bool BOItemCupomFiscal::Validar(Tp_VendaEnum Tp_Venda, Tp_EdicaoEnum No_TipoEdicao, bool)
{
    m_tpVenda = Tp_Venda;
    return BO::Validar(No_TipoEdicao);
}

bool BOItemCupomFiscal::vendidoNaBomba() const
{
    return ObBOProduto().ObVO().Fl_VendBomba;
}

void BOItemCupomFiscal::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    VOItemCupomFiscal& item = ObVO();
    falhas.se(item.No_Impressora == 0, QStringLiteral(") É obrigatório informar código da impressora"));
    falhas.se(item.No_CupomFiscal < 1, QStringLiteral(") É obrigatório informar o número do cupom"));
    falhas.se(Data::ehZero(item.Dt_Emissao), QStringLiteral(") É obrigatório informar a data de emissão"));
    falhas.se(ObBOProduto().ObVO().Nm_Produto.isEmpty() || item.Cd_Produto() == 0,
              QStringLiteral(") É obrigatório informar código do produto"));
    regrasDaQuantidade(falhas);
    falhas.se(item.Vl_UnitVenda <= Currency(), QStringLiteral(") Não foi informado preço de venda"));
    falhas.se(item.Vl_AltDig != Currency() && m_tpVenda == Tp_VendaACreditoPlaca,
              QStringLiteral(") Não é permitido conceder desconto para vendas a crédito, cadastre desconto automático"));
    const VOProduto& produto = ObBOProduto().ObVO();
    falhas.se(produto.No_Tipo == TipoProdutos && !vendidoNaBomba() && item.Cd_PonVen == 0,
              QStringLiteral(") É obrigatório informar o ponto de venda"));
    regrasFiscais(falhas);
    falhas.se(No_TipoEdicao == Tp_EdicaoInclusao && !ObBOProduto().ObVO().Ic_Ativo,
              QStringLiteral(") Venda não permitida, produto inativo"));
}

// Quantity given and positive; a fuel item close to its dispensing (one
// litre either way) and carrying it; a product sold whole takes a fraction
// under a tenth off without a word; a service the printer, charging whole
// units, would charge as none is refused.
void BOItemCupomFiscal::regrasDaQuantidade(FalhasDeValidacao& falhas) const
{
    VOItemCupomFiscal& item = ObVO();
    falhas.se(item.Qt_Unidade == 0, QStringLiteral(") É obrigatório informar a quantidade"));
    falhas.se(item.Qt_Unidade < 0, QStringLiteral(") Informe quantidade maior que zero"));
    if (vendidoNaBomba()) {
        const VOAbastecimento& abastecimento = ObBOAbastecimento().ObVO();
        falhas.se(std::fabs(item.Qt_Unidade - abastecimento.Qt_Litros()) > 1,
                  QStringLiteral(") A quantidade do item é diferente da quantidade do abastecimento"));
        falhas.se(item.Cd_Abastecimento != abastecimento.Cd_Abastecimento,
                  QStringLiteral(") O abastecimento do item não corresponde ao abastecimento do relacionamento"));
    }
    const double inteiro = std::floor(item.Qt_Unidade);
    if (!ObBOProduto().ObVO().Ic_PermitidoVenderFracaoDeUnidade && item.Qt_Unidade != inteiro) {
        const bool quaseInteiro = item.Qt_Unidade - inteiro < 0.1;
        if (quaseInteiro)
            item.Qt_Unidade = inteiro;
        falhas.se(!quaseInteiro, QStringLiteral(") Não é permitido vender quantidade fracionada para esse produto"));
    }
    falhas.se(item.Qt_Unidade > 0 && ObBOProduto().ObVO().No_Tipo == TipoServicos
                  && TextosECF::quantidadeCobrada(item.Qt_Unidade, item.Vl_UnitTabela, TipoServicos) == 0,
              QStringLiteral(") Serviço é cobrado em unidades inteiras, informe quantidade de no mínimo 1"));
}

// Tax substitution carries no ICMS in the item; only a product sold at the
// pump keeps a dispensing, and a pump-sold good must have one.
void BOItemCupomFiscal::regrasFiscais(FalhasDeValidacao& falhas) const
{
    VOItemCupomFiscal& item = ObVO();
    const VOProduto& produto = ObBOProduto().ObVO();
    if (situacaoTributaria(produto.No_SitTributaria) == 6) {
        item.Tx_BaseCalculo = 0;
        item.Tx_Icms = 0;
    }
    const bool naBomba = vendidoNaBomba();
    if (produto.No_Tipo == TipoProdutos) {
        if (!naBomba)
            item.Cd_Abastecimento = 0;
        falhas.se(naBomba && item.Cd_Abastecimento == 0,
                  QStringLiteral(") É obrigatório informar código do abastecimento"));
    } else if (!naBomba || produto.No_Tipo == TipoServicos) {
        item.Cd_Abastecimento = 0;
    }
    falhas.se(item.No_SitTributaria.isEmpty(), QStringLiteral(") É obrigatório informar a situação tributária"));
    falhas.se(item.Cd_Unidade.isEmpty(), QStringLiteral(") É obrigatório informar a unidade"));
    falhas.se(item.No_TribIcms.isEmpty(), QStringLiteral(") É obrigatório informar a tributação do ICMS"));
}

// ---- record operations ----

VOItemCupomFiscal& BOItemCupomFiscal::Consultar(Tp_VendaEnum Tp_Venda, bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Consultar", [&]() -> VOItemCupomFiscal& {
        Validar(Tp_Venda, Tp_EdicaoConsulta);
        return dal().Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

bool BOItemCupomFiscal::Incluir(Tp_VendaEnum Tp_Venda, bool Ic_BloquearVendaQuandoCardexForNegativo,
                                bool Ic_ImportandoDados)
{
    return protegido("Incluir", [&] {
        uint8_t retentativas = 0;
        const auto passo = [&](const auto& executar) {
            executarComRetentativas(dal(), sistema(), executar, [&](int32_t numero) {
                return numero == ErroNumero::ViolacaoIntegridade && retentativas++ < maxRetentativas;
            });
        };
        // The steps up to the first one that reports false.
        const auto inserir = [&] {
            if (!Ic_ImportandoDados)
                passo([&] { Validar(Tp_Venda, Tp_EdicaoInclusao, Ic_ImportandoDados); });
            bool baixado = false;
            passo([&] { baixado = BaixarEstoque(Ic_BloquearVendaQuandoCardexForNegativo, Tp_EdicaoInclusao); });
            if (!baixado)
                return false;
            VOItemCupomFiscal& item = ObVO();
            // Read through the accessor: an imported item skips the
            // validation that would have pointed it at the item's dispensing.
            item.Cd_Abastecimento = vendidoNaBomba() ? ObBOAbastecimento().ObVO().Cd_Abastecimento : 0;
            item.Cd_LancamentoCardex = m_cardex->ObVO().Cd_LancamentoCardex;
            const VONaturezaProduto& natureza = m_produto->ObBONaturezaProduto().ObVO();
            item.Cd_Cfop = natureza.Cd_CFOPVendaEstadual;
            item.Cd_CompCFOP = natureza.Cd_CompCFOPVendaEstadual;
            passo([&] { dal().Incluir(); });
            if (!m_produto->ObVO().Fl_VendBomba)
                return true;
            passo([&] { baixado = BaixarAbastecimento(); });
            return baixado;
        };
        const bool incluido = inserir();
        emit RegistroIncluido();
        return incluido;
    });
}

void BOItemCupomFiscal::Alterar(Tp_VendaEnum Tp_Venda, bool Ic_Salvando, bool, bool Ic_ImportandoDados)
{
    protegido("Alterar", [&] {
        if (!Ic_ImportandoDados)
            Validar(Tp_Venda, Tp_EdicaoAlteracao, Ic_ImportandoDados);
        dal().Alterar(Ic_Salvando);
        // The ledger entry follows the item without refusing a shortage.
        if (!Ic_ImportandoDados)
            BaixarEstoque(false, Tp_EdicaoAlteracao);
        emit RegistroAlterado();
    });
}

void BOItemCupomFiscal::Salvar(Tp_VendaEnum Tp_Venda, bool Ic_ImportandoDados)
{
    protegido("Salvar", [&] {
        if (faltouChaveOuRegistro([&] { Alterar(Tp_Venda, true, true, Ic_ImportandoDados); }))
            faltouChaveOuRegistro([&] { Incluir(Tp_Venda, true, Ic_ImportandoDados); });
        emit RegistroSalvo();
    });
}

bool BOItemCupomFiscal::Excluir(Tp_VendaEnum Tp_Venda)
{
    return protegido("Excluir", [&] {
        Validar(Tp_Venda, Tp_EdicaoExclusao);
        dal().Excluir();
        if (!BaixarEstoque(false, Tp_EdicaoExclusao))
            return false;
        if (ObVO().Cd_Abastecimento != 0 && !EstornarBaixaAbastecimento())
            return false;
        emit RegistroExcluido();
        return true;
    });
}

// ---- write-offs ----

bool BOItemCupomFiscal::BaixarEstoque(bool Ic_BloquearVendaQuandoCardexForNegativo, Tp_EdicaoEnum No_TipoEdicao)
{
    return protegido("BaixarEstoque", [&] {
        const VOItemCupomFiscal& item = ObVO();
        m_cardex->setObBOSistema(ObBOSistema());
        VOCardex& lancamento = m_cardex->ObVO();
        lancamento.Cd_PessoaUsuaria = empresaUsuaria(ObBOSistema());
        lancamento.Cd_Produto = item.Cd_Produto();
        lancamento.Dt_Emissao = item.Dt_Emissao;
        lancamento.setNm_Doc(QStringLiteral("CF-%1-%2-%3")
                                 .arg(int(item.No_Impressora))
                                 .arg(item.No_CupomFiscal)
                                 .arg(int(item.No_Item)));
        lancamento.Cd_LancamentoCardex = item.Cd_LancamentoCardex;
        lancamento.Cd_SisTubulacao = item.Cd_SisTubulacao;
        lancamento.No_Tipo = SaidaVendas;
        lancamento.Qt_Unidade = item.Qt_Unidade;
        lancamento.Tx_Icms = Currency::deDouble(item.Tx_Icms);
        lancamento.Vl_CredIcmsMedio = 0;
        lancamento.Vl_Unitario = item.Vl_UnitVenda.paraDouble();
        if (No_TipoEdicao == Tp_EdicaoInclusao)
            m_cardex->Incluir(Ic_BloquearVendaQuandoCardexForNegativo);
        else if (No_TipoEdicao == Tp_EdicaoAlteracao)
            m_cardex->Alterar(true, Ic_BloquearVendaQuandoCardexForNegativo);
        else if (No_TipoEdicao == Tp_EdicaoExclusao)
            m_cardex->Excluir();
        return true;
    });
}

// The dispensing as its record's key names it, settled once and checked to
// be carried by this item alone.
bool BOItemCupomFiscal::BaixarAbastecimento()
{
    return protegido("BaixarAbastecimento", [&] {
        m_abastecimento->setObBOSistema(ObBOSistema());
        VOAbastecimento& abastecimento = m_abastecimento->Consultar(false);
        if (abastecimento.Ic_Baixado)
            recusarBaixa(AbastecimentoJaBaixado,
                         QStringLiteral("Este abastecimento ja foi baixado, operacao nao permitida"));
        abastecimento.Ic_Baixado = true;
        if (ObVO().Qt_Unidade == 0)
            recusarBaixa(ErroNumero::Validacao,
                         QStringLiteral("Durante a baixa do abastecimento a quantidade foi alterada para zero(%1)")
                             .arg(ObVO().Cd_Abastecimento));
        m_abastecimento->Alterar(false);
        return m_abastecimento->ConferirBaixa();
    });
}

// A dispensing that is gone cannot be reopened: false, no error.
bool BOItemCupomFiscal::EstornarBaixaAbastecimento()
{
    return protegido("EstornarBaixaAbastecimento", [&] {
        m_abastecimento->setObBOSistema(ObBOSistema());
        VOAbastecimento& abastecimento = m_abastecimento->ObVO();
        abastecimento.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        abastecimento.Cd_Abastecimento = ObVO().Cd_Abastecimento;
        if (falhouCom({ErroNumero::RegistroNaoEncontrado}, [&] { m_abastecimento->Consultar(false); }))
            return false;
        abastecimento.Ic_Baixado = false;
        m_abastecimento->Alterar(false);
        return true;
    });
}

// By the item's own keys, on the ledger object as held.
bool BOItemCupomFiscal::EstornarCardex()
{
    return protegido("EstornarCardex", [&] {
        VOCardex& lancamento = m_cardex->ObVO();
        lancamento.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        lancamento.Cd_LancamentoCardex = ObVO().Cd_LancamentoCardex;
        lancamento.Cd_Produto = ObVO().Cd_Produto();
        m_cardex->Excluir();
        return true;
    });
}

// ---- commission ----

bool BOItemCupomFiscal::CalcularComissao(int32_t& Cd_GrupoCliente, int32_t Cd_Funcao)
{
    try {
        const VOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria().ObVO();
        if (!empresa.Ic_EmpresaPagaComissao)
            return true;
        if (Cd_GrupoCliente == 0)
            Cd_GrupoCliente = empresa.Cd_PessoaUsuaria();
        Currency taxa = empresa.Tx_ComissaoPadrao;
        BOGradeComissao grade;
        grade.setObBOSistema(ObBOSistema());
        VOGradeComissao& celula = grade.ObVO();
        celula.Default();
        celula.Cd_PessoaUsuaria = empresa.Cd_PessoaUsuaria();
        celula.Cd_Funcao = Cd_Funcao;
        celula.Cd_GrupoCliente = Cd_GrupoCliente;
        celula.Cd_GrupoProduto = ObBOProduto().ObVO().Cd_GrupoProduto();
        {
            ConexaoAberta conexao(sistema().ObVO(), QStringLiteral("BOItemCupomFiscal.CalcularComissao"));
            // Without a row for the key the default rate stands.
            if (!falhouCom({ErroNumero::RegistroNaoEncontrado}, [&] { grade.Consultar(false); }))
                taxa = celula.Tx_Comissao;
            conexao.fechar();
        }
        VOItemCupomFiscal& item = ObVO();
        item.Vl_ComissaoVendedor =
            taxa == Currency()
                ? Currency()
                : Currency::deDouble(taxa.paraDouble() / 100 * (item.Vl_UnitVenda.paraDouble() * item.Qt_Unidade), 2);
        return true;
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> BOItemCupomFiscal.CalcularComissao, "));
        e.setDescricao(QStringLiteral("Problema no cálculo da comissão\r") + e.descricao());
        throw e;
    }
}
