#include "BOProdutoTransferencia.h"

#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"
#include "ObjetoRelacionado.h"

namespace {

// The product of the code in the user company, read again when either
// differs; a product that cannot be read leaves it empty.
void atualizarProduto(BOSistema* sistema, const char* procedimento, BOProduto& produto, int32_t codigo)
{
    const auto empresa = [&] { return sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); };
    atualizarRelacionado(
        sistema, "BOProdutoTransferencia", procedimento,
        [&] { return produto.ObVO().Cd_Produto != codigo || produto.ObVO().Cd_PessoaUsuaria != empresa(); },
        [&] {
            produto.setObBOSistema(sistema);
            produto.ObVO().Default();
            produto.ObVO().Cd_PessoaUsuaria = empresa();
            produto.ObVO().Cd_Produto = codigo;
            produto.Consultar(true, true);
        },
        [&] { produto.ObVO().Default(); });
}

constexpr double razaoMaxima = 4.0;

}  // namespace

BOProdutoTransferencia::BOProdutoTransferencia()
    : BO("BOProdutoTransferencia"), m_baixa(std::make_shared<BOProduto>()), m_entrada(std::make_shared<BOProduto>())
{
}

BOProdutoTransferencia::~BOProdutoTransferencia() = default;

void BOProdutoTransferencia::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_baixa->setObBOSistema(sistema);
    m_entrada->setObBOSistema(sistema);
}

BOProduto& BOProdutoTransferencia::ObBOProdutoBaixa() const
{
    atualizarProduto(ObBOSistema(), "AtualizarProdutoBaixa", *m_baixa, ObVO().Cd_ProdutoBaixa);
    return *m_baixa;
}

BOProduto& BOProdutoTransferencia::ObBOProdutoEntrada() const
{
    atualizarProduto(ObBOSistema(), "AtualizarProdutoEntrada", *m_entrada, ObVO().Cd_ProdutoEntrada);
    return *m_entrada;
}

bool BOProdutoTransferencia::Existe()
{
    return protegido("Existe", [&] { return dal().Existe(); });
}

int32_t BOProdutoTransferencia::QuantidadeProdutoTransferencia()
{
    return protegido("QuantidadeProdutoTransferencia", [&] { return dal().QuantidadeProdutoTransferencia(); });
}

void BOProdutoTransferencia::LimparTransferenciaAutomaticaProduto()
{
    protegido("LimparTransferenciaAutomaticaProduto", [&] { dal().LimparTransferenciaAutomaticaProduto(); });
}

// An automatic rule is not asked for its source; the factor and the value
// ratio only when writing. A rule about to be written automatic clears the
// flag of the others first, once every check passed.
void BOProdutoTransferencia::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOProdutoTransferencia& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(!vo.Ic_TransferenciaAutomatica && vo.Cd_ProdutoBaixa != 0
                  && ObBOProdutoBaixa().ObVO().Nm_Produto.isEmpty(),
              QStringLiteral(") Produto baixa inválido"));
    if (vo.Cd_ProdutoEntrada != 0)
        falhas.se(ObBOProdutoEntrada().ObVO().Nm_Produto.isEmpty(), QStringLiteral(") Produto entrada inválido"));
    else
        falhas.se(true, QStringLiteral(") É obrigatório informar o código produto entrada"));
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    if (gravando)
        regraDoFator(falhas);
    const bool escrevendo = No_TipoEdicao == Tp_EdicaoInclusao || No_TipoEdicao == Tp_EdicaoAlteracao;
    if (falhas.vazia() && escrevendo && vo.Ic_TransferenciaAutomatica)
        // The checks are const; the clearing is the rule's own write.
        const_cast<BOProdutoTransferencia*>(this)->dal().LimparTransferenciaAutomaticaProduto();
}

// What the units entered sell for over the source's price: above 4 is a
// typing error. A source without a price cannot be weighed and is refused
// as the division it would take.
void BOProdutoTransferencia::regraDoFator(FalhasDeValidacao& falhas) const
{
    const Currency& fator = ObVO().Qt_FatorMultiplicacao;
    falhas.se(fator == Currency(), QStringLiteral(") É obrigatório informar o fator de multiplicação"));
    const Currency precoBaixa = ObBOProdutoBaixa().ObVO().Vl_Preco;
    const Currency valorEntrada = ObBOProdutoEntrada().ObVO().Vl_Preco * fator;
    if (precoBaixa == Currency())
        throw Erro::doRuntime(valorEntrada == Currency() ? ErroNumero::Overflow : ErroNumero::DivisaoPorZero);
    const QString padrao = QStringLiteral("###,###,##0.00");
    falhas.se(valorEntrada.paraDouble() / precoBaixa.paraDouble() > razaoMaxima,
              QStringLiteral(") Erro no fator de transferencia, valor baixa: ") + FormatoBR::numero(precoBaixa, padrao)
                  + QStringLiteral(". Valor total da entrada: ") + FormatoBR::numero(valorEntrada, padrao));
}
