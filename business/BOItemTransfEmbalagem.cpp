/*
 * Moves stock from one packaging product to another by posting two ledger entries and a row that
 * ties them together. Incluir drives the work in a fixed order: validation, write-off of the
 * source, entry of the target, then the row under a new number. BaixarEstoque and EntradaCardex
 * each leave their entry's code in ObVO(), where the row picks it up, and the second takes its
 * unit value from what the first posted. Validation compares sale values through
 * MargemTransferencia, while the ledger entries are valued at cost where there is one.
 */
#include "BOItemTransfEmbalagem.h"

#include "BOCardex.h"
#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "CamposSequenciais.h"
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"
#include "ObjetoRelacionado.h"
#include "RetentativaDeInclusao.h"

namespace {

// The fields both ledger entries of a transfer take alike: the user
// company, the transfer's day, the document text, no piping system.
void preencherLancamento(VOCardex& lancamento, int32_t empresa, const VOItemTransfEmbalagem& item, int32_t produto,
                         int32_t codigo, No_TipoEstoqueEnum tipo, double quantidade)
{
    lancamento.Cd_PessoaUsuaria = empresa;
    lancamento.Cd_Produto = produto;
    // The time of day is dropped, so both entries carry the plain date of the transfer.
    lancamento.Dt_Emissao = Data::semHora(item.Dt_Transferencia);
    lancamento.setNm_Doc(QStringLiteral("TRANSF.EMBAL."));
    lancamento.Cd_LancamentoCardex = codigo;
    lancamento.Cd_SisTubulacao = 0;
    lancamento.No_Tipo = tipo;
    lancamento.Qt_Unidade = quantidade;
}

}  // namespace

BOItemTransfEmbalagem::BOItemTransfEmbalagem()
    : BO("BOItemTransfEmbalagem"), m_baixa(std::make_shared<BOCardex>()), m_entrada(std::make_shared<BOCardex>())
{
}

BOItemTransfEmbalagem::~BOItemTransfEmbalagem() = default;

void BOItemTransfEmbalagem::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_baixa->setObBOSistema(sistema);
    m_entrada->setObBOSistema(sistema);
}

int32_t BOItemTransfEmbalagem::empresaDoSistema() const
{
    return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

void BOItemTransfEmbalagem::atualizarCardex(const char* procedimento, BOCardex& cardex, int32_t codigo) const
{
    // Shared by both entry getters. The held entry is kept while its code and its company both
    // match; otherwise it is cleared and read under the new key, so no field of the former entry
    // survives a read that finds nothing.
    atualizarRelacionado(
        ObBOSistema(), classe(), procedimento,
        [&] {
            return cardex.ObVO().Cd_LancamentoCardex != codigo
                   || cardex.ObVO().Cd_PessoaUsuaria != empresaDoSistema();
        },
        [&] {
            cardex.setObBOSistema(ObBOSistema());
            cardex.ObVO().Default();
            cardex.ObVO().Cd_PessoaUsuaria = empresaDoSistema();
            cardex.ObVO().Cd_LancamentoCardex = codigo;
            cardex.Consultar(true);
        },
        [&] { cardex.ObVO().Default(); });
}

BOCardex& BOItemTransfEmbalagem::ObBOCardexBaixa() const
{
    atualizarCardex("AtualizarCardexBaixa", *m_baixa, ObVO().Cd_LancamentoCardexBaixa);
    return *m_baixa;
}

void BOItemTransfEmbalagem::setObBOCardexBaixa(std::shared_ptr<BOCardex> cardex)
{
    m_baixa = std::move(cardex);
}

BOCardex& BOItemTransfEmbalagem::ObBOCardexEntrada() const
{
    atualizarCardex("AtualizarCardexEntrada", *m_entrada, ObVO().Cd_LancamentoCardexEntrada);
    return *m_entrada;
}

void BOItemTransfEmbalagem::setObBOCardexEntrada(std::shared_ptr<BOCardex> cardex)
{
    m_entrada = std::move(cardex);
}

// The company always; the number and the ledger codes except on insert; the
// quantity limit and the margin bounds when writing. The texts name 300 %
// and 30 % whatever the bounds.
void BOItemTransfEmbalagem::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOItemTransfEmbalagem& vo = ObVO();
    const bool inclusao = No_TipoEdicao == Tp_EdicaoInclusao;
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório codigo da pessoa usuaria"));
    falhas.se(!inclusao && vo.No_Transferencia == 0,
              QStringLiteral(") É obrigatório informar o número de transferência"));
    // Queries and deletes stop here, which spares them the ledger codes, the limits and the two
    // product reads behind the margin.
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(!inclusao && vo.Cd_LancamentoCardexBaixa == 0, QStringLiteral(") Lançamento cardex baixa não informado"));
    falhas.se(!inclusao && vo.Cd_LancamentoCardexEntrada == 0,
              QStringLiteral(") Lançamento cardex entrada não informado"));

    const VOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria().ObVO();
    // A maximum of 0 switches the quantity limit off. With 500, a transfer of 500 units passes and
    // one of 501 is refused; each side is checked on its own.
    const int32_t maximo = empresa.Qt_MaximaTransfEmbalagem;
    const QString limite = QStringLiteral(") Como forma de prevenção a erros de digitação, é permitido transferir no "
                                          "máximo ")
                           + FormatoBR::numero(static_cast<double>(maximo), QStringLiteral("###,###,##0"))
                           + QStringLiteral(" unidades");
    falhas.se(maximo > 0 && vo.Qt_UnidadeBaixa > maximo, limite);
    falhas.se(maximo > 0 && vo.Qt_UnidadeEntrada > maximo, limite);

    // An error raised in here leaves the method at once, so the margin rules below are not
    // reached.
    const Currency margem = MargemTransferencia();
    const QString produtos = QStringLiteral(" na transferencia de embalagem, produto entrada:%1 produto baixa:%2")
                                 .arg(vo.Cd_ProdutoEntrada)
                                 .arg(vo.Cd_ProdutoBaixa);
    // The margin is a plain ratio and the company's bounds are compared with it as they stand, so
    // they must be ratios too: 3 stands for 300 %, not 300. A margin equal to a bound passes.
    falhas.se(margem > empresa.Tx_MargemTransferenciaEmbalagemMaxima,
              QStringLiteral(") Como forma de prevenção a erros de digitação, é permitido no máximo 300% de margem de "
                             "lucro")
                  + produtos);
    falhas.se(margem < empresa.Tx_MargemTransferenciaEmbalagemMinima,
              QStringLiteral(") Como forma de prevenção a erros de digitação, é permitido no máximo 30% de prejuízo")
                  + produtos);
}

// The sale value entered over the sale value written off; a product that
// cannot be read, or nothing written off, ends the validation.
Currency BOItemTransfEmbalagem::MargemTransferencia() const
{
    return protegerMembroBO(ObBOSistema(), classe(), "MargemTransferencia", [&] {
        const QString rotulo = QStringLiteral("BOItemTransfEmbalagem.MargemTransferencia");
        sistema().AbrirConexao(rotulo);
        // Each call reads into a product object of its own, so the products held by the ledger
        // entries are left untouched.
        const auto preco = [&](int32_t codigo) {
            BOProduto produto;
            produto.setObBOSistema(ObBOSistema());
            produto.ObVO().Cd_PessoaUsuaria = empresaDoSistema();
            produto.ObVO().Cd_Produto = codigo;
            return produto.Consultar(false, true).Vl_Preco.paraDouble();
        };
        const double baixa = preco(ObVO().Cd_ProdutoBaixa) * ObVO().Qt_UnidadeBaixa;
        const double entrada = preco(ObVO().Cd_ProdutoEntrada) * ObVO().Qt_UnidadeEntrada;
        // Floating-point division by zero would yield infinity or NaN instead of an error, so the
        // case is raised by hand: 0 / 0 as an overflow, any other value over 0 as a division by
        // zero.
        if (baixa == 0)
            throw Erro::doRuntime(entrada == 0 ? ErroNumero::Overflow : ErroNumero::DivisaoPorZero);
        // Writing off 10 units priced 2.00 and entering 5 priced 6.00 gives 30 / 20 = 1.5.
        const Currency margem = Currency::deDouble(entrada / baixa);
        sistema().FecharConexao(rotulo);
        return margem;
    });
}

void BOItemTransfEmbalagem::Incluir(bool Ic_BloquearVendaQuandoCardexForNegativo)
{
    protegido("Incluir", [&] {
        // The count runs across all the steps below, so together they share maxRetentativas
        // repeats. Errors other than an integrity violation are not counted and not repeated.
        uint8_t retentativas = 0;
        // A duplicate key runs only the step that met it again, with the
        // next number.
        const auto passo = [&](const auto& executar) {
            executarComRetentativas(dal(), sistema(), executar, [&](int32_t numero) {
                return numero == ErroNumero::ViolacaoIntegridade && retentativas++ < maxRetentativas;
            });
        };
        passo([&] { Validar(Tp_EdicaoInclusao); });
        // The write-off must come before the entry, which reads the posted unit value and
        // quantity. Repeating single steps matters here: running the whole sequence again would
        // post a write-off that already succeeded a second time.
        passo([&] { BaixarEstoque(Ic_BloquearVendaQuandoCardexForNegativo); });
        passo([&] { EntradaCardex(); });
        // The transfer number can wait until now because the ledger entries do not carry it; their
        // document text is the same for every transfer.
        passo([&] { BOModulo::atribuirValorComposSequencial(dal(), sistema()); });
        passo([&] { dal().Incluir(); });
        passo([&] { BOModulo::incrementarValorComposSequencial(dal(), sistema()); });
        emit RegistroIncluido();
    });
}

// The source leaves at its average cost, else at its price, else at the
// unit value the entry held.
bool BOItemTransfEmbalagem::BaixarEstoque(bool Ic_BloquearVendaQuandoCardexForNegativo)
{
    return protegido("BaixarEstoque", [&] {
        VOCardex& lancamento = m_baixa->ObVO();
        // Filled before the product is asked for below, so that the entry already names the source
        // product.
        preencherLancamento(lancamento, empresaDoSistema(), ObVO(), ObVO().Cd_ProdutoBaixa,
                            ObVO().Cd_LancamentoCardexBaixa, SaidaTransfEmbalagem, ObVO().Qt_UnidadeBaixa);
        lancamento.Tx_Icms = Currency();
        lancamento.Vl_CredIcmsMedio = 0;
        const VOProduto& produto = m_baixa->ObBOProduto().ObVO();
        // With an average cost of 0 and a price of 4.50 the units leave at 4.50. When neither is
        // above zero, Vl_Unitario is left alone.
        if (produto.Vl_CustoMedio > Currency())
            lancamento.Vl_Unitario = produto.Vl_CustoMedio.paraDouble();
        else if (produto.Vl_Preco > Currency())
            lancamento.Vl_Unitario = produto.Vl_Preco.paraDouble();
        m_baixa->Incluir(Ic_BloquearVendaQuandoCardexForNegativo);
        // The ledger's code is copied back for the row. It also makes the code in ObVO() match the
        // held entry, so ObBOCardexBaixa() in EntradaCardex returns this entry without reading it
        // again.
        ObVO().Cd_LancamentoCardexBaixa = lancamento.Cd_LancamentoCardex;
        return true;
    });
}

// The target enters carrying the whole value that left the source, spread
// over the units entered.
bool BOItemTransfEmbalagem::EntradaCardex()
{
    return protegido("EntradaCardex", [&] {
        BOProduto origem;
        origem.setObBOSistema(ObBOSistema());
        origem.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        origem.ObVO().Cd_Produto = ObVO().Cd_ProdutoBaixa;
        origem.Consultar(false, true);

        const VOCardex& baixa = ObBOCardexBaixa().ObVO();
        // This quantity divides both values below, which therefore hold only when it is not zero.
        const double entrada = ObVO().Qt_UnidadeEntrada;
        VOCardex& lancamento = m_entrada->ObVO();
        preencherLancamento(lancamento, empresaDoSistema(), ObVO(), ObVO().Cd_ProdutoEntrada,
                            ObVO().Cd_LancamentoCardexEntrada, EntradaTransfEmbalagem, entrada);
        lancamento.Tx_Icms = origem.ObVO().Tx_Icms;
        // The credit is spread like the value: 0.60 per unit on 10 units written off becomes 1.20
        // per unit on 5 entered.
        lancamento.Vl_CredIcmsMedio = origem.ObVO().Vl_CredIcmsMedio.paraDouble() * ObVO().Qt_UnidadeBaixa / entrada;
        // Ten units written off at 2.00 and five entered give 2.00 * 10 / 5 = 4.00, so 20.00
        // leaves and 20.00 comes in.
        lancamento.Vl_Unitario = baixa.Vl_Unitario * baixa.Qt_Unidade / entrada;
        // The flag is false because an entry adds stock and has no shortage to be refused for.
        m_entrada->Incluir(false);
        ObVO().Cd_LancamentoCardexEntrada = lancamento.Cd_LancamentoCardex;
        return true;
    });
}
