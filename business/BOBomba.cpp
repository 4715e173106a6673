#include "BOBomba.h"

#include "BOAbastecimento.h"
#include "BOCliente.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BOVeiculo.h"
#include "Erro.h"
#include "Erros.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"

#include <cmath>

namespace {

constexpr int32_t naoLiberavel = ErroNumero::hr(0x800405F8);

// A totaliser turned over from its highest reading back to zero.
constexpr double virada = 999998;
// A difference up to one litre is the box's rounding.
constexpr double tolerancia = 1;

// The state letters that refuse a release, each with its reason; "L" takes
// the error table's text.
struct Recusa {
    const char* letra;
    const char* texto;
};
constexpr Recusa recusas[] = {
    {"L", nullptr},
    {"P", "Bico está pronta para abastecer, provavelmente foi liberada anteriormente"},
    {"F", "Problemas no bico"},
    {"C", "Bico está concluindo o abastecimento anterior"},
    {"A", "Bico está abastecendo"},
    {"E", "Bico está em espera"},
};

void acrescentar(QString& Ds_Resultado, const QString& texto)
{
    if (!Ds_Resultado.isEmpty())
        Ds_Resultado += QStringLiteral(", ");
    Ds_Resultado += texto;
}

QString limite(const Currency& disponivel)
{
    return FormatoBR::numero(disponivel, QStringLiteral("###,###,##0.00"));
}

// The customer's refusal, raised with its reasons, is only a no here: the
// release tells its own reason.
bool creditoDoClienteLiberado(BOCliente& cliente)
{
    try {
        return cliente.VendaACreditoLiberada();
    } catch (const Erro& e) {
        if (e.numero() != ErroNumero::VendaNaoLiberadaAoCliente)
            throw;
        return false;
    }
}

QString rotulo(const char* membro)
{
    return QStringLiteral("BOBomba.") + QLatin1String(membro);
}

}  // namespace

BOBomba::BOBomba() : BO("BOBomba")
{
    seguirRegistro();
}

BOBomba::~BOBomba()
{
    ObVO().mudouProduto.desconectar(m_ouvinteProduto);
}

void BOBomba::seguirRegistro()
{
    m_ouvinteProduto = ObVO().mudouProduto.conectar([this] {
        protegido("mObVO_mudouProduto", [&] { AtualizarProduto(); });
    });
}

void BOBomba::setObVO(std::shared_ptr<VOBomba> vo)
{
    ObVO().mudouProduto.desconectar(m_ouvinteProduto);
    BO::setObVO(std::move(vo));
    seguirRegistro();
}

BOProduto& BOBomba::ObBOProduto() const
{
    AtualizarProduto();
    return produto();
}

// Made on first use: the manager makes a nozzle object with every dispensing
// it reads and never asks for its product.
BOProduto& BOBomba::produto() const
{
    if (!m_produto)
        m_produto = std::make_shared<BOProduto>();
    return *m_produto;
}

void BOBomba::setObBOProduto(std::shared_ptr<BOProduto> produto)
{
    m_produto = std::move(produto);
}

Currency BOBomba::precoVendaAtual()
{
    return protegido("precoVendaAtual", [&] {
        // A reset product is stale, so the price's refresh reads it again.
        produto().ObVO().Default();
        return ObVO().Vl_PrecoVenda();
    });
}

// A product that is not there keeps the table price; validation reports it.
void BOBomba::AtualizarProduto() const
{
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarProduto", produto(),
        [&](const VOProduto& produto) { return produto.Cd_Produto != ObVO().Cd_Produto(); },
        [&](VOProduto& produto) { produto.Cd_Produto = ObVO().Cd_Produto(); },
        [&](BOProduto& produto) {
            produto.Consultar(true, false);
            ObVO().Vl_PrecoTabela = produto.ObVO().Vl_Preco;
        });
}

// An insert may come without the company; either the number or the address
// finds the nozzle.
void BOBomba::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOBomba& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
              QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.Cd_Bomba == 0 && vo.De_EnderecoLogicoBico().isEmpty(),
              QStringLiteral(") É obrigatório informar o código da bomba"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    if (vo.Cd_Produto() != 0)
        falhas.se(ObBOProduto().ObVO().Nm_Produto.isEmpty(), QStringLiteral(") Produto inválido"));
    else
        falhas.se(true, QStringLiteral(") É obrigatório informar o código do produto"));
    falhas.se(vo.Cd_AltPreco == 0, QStringLiteral(") É obrigatório informar o tipo de alteração do preço de tabela"));
    falhas.se(vo.Tx_Desconto > Currency::deInteiro(100),
              QStringLiteral(") Não é permitido conceder desconto maior que 100% no preço de venda"));
    falhas.se(vo.Cd_AltPreco == DescontoValorEnum && vo.Vl_Desconto >= vo.Vl_PrecoTabela,
              QStringLiteral(") O valor do desconto deverá ser menor que o preço de tabela"));
    AtualizarProduto();
    const Currency venda = vo.Vl_PrecoVenda();
    falhas.se(venda == Currency(), QStringLiteral(") O preço de venda deverá ser maior que zero"));
    falhas.se(venda < Currency(), QStringLiteral(") Não é permitido deixar o preço de venda negativo"));
    falhas.se(vo.Nm_ComputadorBaixaAutomatica.isEmpty(),
              QStringLiteral(") É obrigatório informar o computador para baixa automática"));
    falhas.se(vo.No_TipoControleResponsabilidade == 0,
              QStringLiteral(") É obrigatório informar o controle de responsabilidade"));
}

void BOBomba::Salvar(bool Ic_GravarResponsabilidades)
{
    protegido("Salvar", [&] {
        dal().Salvar(Ic_GravarResponsabilidades);
        emit RegistroSalvo();
    });
}

void BOBomba::Alterar(bool Ic_GravarResponsabilidades, bool Ic_GravarLiberacaoBomba)
{
    protegido("Alterar", [&] {
        Validar(Tp_EdicaoAlteracao);
        dal().Alterar(false, Ic_GravarResponsabilidades, Ic_GravarLiberacaoBomba);
        emit RegistroAlterado();
    });
}

void BOBomba::GravarUltEncerrante()
{
    protegido("GravarUltEncerrante", [&] {
        Validar(Tp_EdicaoAlteracao);
        dal().GravarUltEncerrante();
        emit RegistroAlterado();
    });
}

QDateTime BOBomba::DataUltimoAbastecimento()
{
    return protegido("DataUltimoAbastecimento", [&] { return dal().DataUltimoAbastecimento(); });
}

double BOBomba::UltimoEncerranteEletronico()
{
    return protegido("UltimoEncerranteEletronico", [&] { return dal().UltimoEncerranteEletronico(); });
}

db::Recordset BOBomba::Rs_UltimoAbastecimentoPerdido()
{
    return protegido("Rs_UltimoAbastecimentoPerdido", [&] { return dal().Rs_UltimoAbastecimentoPerdido(); });
}

bool BOBomba::AcertarAbastecimentoPerdido(int32_t Cd_Abastecimento, double Qt_Litros, double Qt_LitrosAutomacao,
                                          const Currency& Vl_Total, double No_EncerranteFechamento)
{
    return protegido("AcertarAbastecimentoPerdido", [&] {
        return dal().AcertarAbastecimentoPerdido(Cd_Abastecimento, Qt_Litros, Qt_LitrosAutomacao, Vl_Total,
                                                 No_EncerranteFechamento);
    });
}

// The nozzle is the object's own; the sale screen's record is not read.
db::Recordset BOBomba::Rs_AbastecimentosPendentes(const VOBomba&)
{
    return protegido("Rs_AbastecimentosPendentes", [&] { return dal().Rs_AbastecimentosPendentes(); });
}

db::Recordset BOBomba::Rs_AbastecimentosNaoConferido()
{
    return protegido("Rs_AbastecimentosNaoConferido", [&] { return dal().Rs_AbastecimentosNaoConferido(); });
}

// ---- Release ----

void BOBomba::conferirFuncionario(int32_t Cd_Funcionario, const QString& Ds_Senha)
{
    BOUsuario usuario;
    usuario.setObBOSistema(ObBOSistema());
    usuario.ObVO().Cd_PessoaUsuaria = empresaUsuaria(ObBOSistema());
    usuario.ObVO().setCd_Funcionario(Cd_Funcionario);
    usuario.ObVO().setDs_Senha(Ds_Senha);
    usuario.Consultar(false);
}

bool BOBomba::liberado(uint8_t Cd_Bomba, int32_t Cd_Funcionario, const QString& Ds_Senha,
                       const std::function<bool()>& regra)
{
    return protegido("AbastecimentoLiberado", [&] {
        ObVO().Cd_Bomba = Cd_Bomba;
        sistema().AbrirConexao(rotulo("AbastecimentoLiberado"));
        conferirFuncionario(Cd_Funcionario, Ds_Senha);
        const bool resultado = regra();
        sistema().FecharConexao(rotulo("AbastecimentoLiberado"));
        return resultado;
    });
}

bool BOBomba::AbastecimentoLiberadoDinheiroOuCartao(uint8_t Cd_Bomba, int32_t Cd_Funcionario, const QString& Ds_Senha,
                                                    int32_t, const QString&, const Currency&, int32_t, QString&)
{
    return liberado(Cd_Bomba, Cd_Funcionario, Ds_Senha, [] { return true; });
}

bool BOBomba::AbastecimentoLiberadoVendaCredito(uint8_t Cd_Bomba, int32_t Cd_Funcionario, const QString& Ds_Senha,
                                                int32_t, const QString& Cd_Veiculo, const Currency& Vl_Abastecimento,
                                                int32_t No_Hodometro, QString& Ds_Resultado)
{
    return liberado(Cd_Bomba, Cd_Funcionario, Ds_Senha,
                    [&] { return creditoLiberado(Cd_Veiculo, Vl_Abastecimento, No_Hodometro, Ds_Resultado); });
}

// Each refusal ends the check with its reason; the limits and notes found on
// the way stay in the text.
bool BOBomba::creditoLiberado(const QString& Cd_Veiculo, const Currency& Vl_Abastecimento, int32_t No_Hodometro,
                              QString& Ds_Resultado)
{
    const int32_t empresa = empresaUsuaria(ObBOSistema());
    BOVeiculo veiculo;
    veiculo.setObBOSistema(ObBOSistema());
    veiculo.ObVO().Cd_PessoaUsuaria = empresa;
    veiculo.ObVO().Cd_Veiculo = Cd_Veiculo;
    if (!veiculo.VeiculoCadastrado()) {
        acrescentar(Ds_Resultado, QStringLiteral("VEÍCULO NAO CADASTRADO"));
        return false;
    }
    const VOVeiculo& v = veiculo.Consultar(true);
    if (v.No_SituacaoCredito != SituacaoCreditoLiberado) {
        acrescentar(Ds_Resultado, QStringLiteral("VEÍCULO NAO ESTÁ LIBERADO"));
        return false;
    }
    if (v.Vl_Limite > Currency()) {
        acrescentar(Ds_Resultado, QStringLiteral("L.VEÍCULO:") + limite(v.Vl_LimiteDisponivel()));
        if (v.Vl_LimiteDisponivel() < Vl_Abastecimento)
            return false;
    }
    if (!v.Nm_InfFreAba.isEmpty())
        acrescentar(Ds_Resultado, v.Nm_InfFreAba);

    BOCliente cliente;
    cliente.setObBOSistema(ObBOSistema());
    cliente.ObVO().Cd_PessoaUsuaria = empresa;
    cliente.ObVO().setCd_Cliente(v.Cd_Cliente());
    if (!cliente.ClienteCadastrado()) {
        acrescentar(Ds_Resultado, QStringLiteral("CLIENTE NÃO CADASTRADO"));
        return false;
    }
    const VOCliente& c = cliente.ObVO();
    if (c.No_SituacaoCredito != SituacaoCreditoLiberado) {
        acrescentar(Ds_Resultado, QStringLiteral("CLIENTE NAO ESTÁ LIBERADO"));
        return false;
    }
    if (!creditoDoClienteLiberado(cliente)) {
        acrescentar(Ds_Resultado, QStringLiteral("VENDA A CREDITO NÃO LIBERADA"));
        return false;
    }
    if (c.Vl_Limite > Currency()) {
        acrescentar(Ds_Resultado, QStringLiteral("L.CLIENTE:") + limite(c.Vl_LimiteDisponivel()));
        return c.Vl_LimiteDisponivel() >= Vl_Abastecimento;
    }
    if (c.Ic_ExigirHodometroNaVenda && No_Hodometro <= 1) {
        acrescentar(Ds_Resultado, QStringLiteral("É obrigatório informar hodometro"));
        return false;
    }
    if (!c.Nm_InfFreAba.isEmpty())
        acrescentar(Ds_Resultado, c.Nm_InfFreAba);
    return true;
}

bool BOBomba::AutorizarAbastecimento(uint8_t Cd_Bomba, int32_t Cd_Caixa, const QString& Cd_Veiculo,
                                     const QString& Cd_Cmc7, TipoPagamentoEnum No_TipoPagamento,
                                     TipoVencimentoEnum No_TipoVencimento, bool Ic_BaixaAutomatica,
                                     const Currency& Vl_Abastecimento, const Currency& Tx_DescontoAbastecimento,
                                     int32_t No_Hodometro)
{
    return protegido("AutorizarAbastecimento", [&] {
        VOBomba& vo = ObVO();
        vo.Cd_Bomba = Cd_Bomba;
        vo.Cd_PessoaUsuaria = empresaUsuaria(ObBOSistema());
        sistema().AbrirConexao(rotulo("AutorizarAbastecimento"));
        Consultar(false);
        for (const Recusa& r : recusas) {
            if (vo.De_Status != QLatin1String(r.letra))
                continue;
            const QString texto = r.texto ? QString::fromUtf8(r.texto) : Erros::RetornaDescricaoErro(naoLiberavel);
            throw Erro(naoLiberavel, texto, QStringLiteral(" -> BOBomba.AutorizarAbastecimento, "));
        }
        vo.Cd_Caixa = Cd_Caixa;
        vo.Cd_Veiculo = Cd_Veiculo;
        vo.Cd_Cmc7 = Cd_Cmc7;
        vo.No_TipoPagamento = No_TipoPagamento;
        vo.No_TipoVencimento = No_TipoVencimento;
        vo.Ic_BaixaAutomatica = Ic_BaixaAutomatica;
        // A nozzle the box reports in no known state is stored without the request.
        vo.Fl_AutorizarAbastecimento = vo.De_Status == QLatin1String("B");
        vo.Vl_Abastecimento = Vl_Abastecimento;
        vo.Tx_DescontoAbastecimento = Tx_DescontoAbastecimento;
        vo.No_Hodometro = No_Hodometro;
        Alterar(true, true);
        sistema().FecharConexao(rotulo("AutorizarAbastecimento"));
        return true;
    });
}

bool BOBomba::ReservarLiberacao(uint8_t Cd_Bomba)
{
    return protegido("ReservarLiberacao", [&] {
        ObVO().Cd_Bomba = Cd_Bomba;
        ObVO().Cd_PessoaUsuaria = empresaUsuaria(ObBOSistema());
        return dal().ReservarLiberacao();
    });
}

// ---- Totaliser sequence ----

// The first dispensing, or one after a zero reading, is its own start.
void BOBomba::percorrerDia(const char* membro, const QDateTime& Dt_Verificacao,
                           const std::function<void(const Passo&)>& lacuna)
{
    sistema().AbrirConexao(rotulo(membro));
    double anterior = dal().EncerranteAnteriorAoDia(Dt_Verificacao);
    db::Recordset rs = dal().Rs_AbastecimentoNaoVerificado(Dt_Verificacao);
    for (; !rs.Eof(); rs.MoveNext()) {
        const double fechamento = rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble();
        const double litros = rs.valor(QStringLiteral("Qt_Litros")).paraDouble();
        if (anterior == 0)
            anterior = fechamento - litros;
        const double diferenca = anterior + litros - fechamento;
        const bool virou = std::abs(diferenca) > virada && fechamento < anterior;
        if (!virou && std::abs(diferenca) > tolerancia)
            lacuna({rs, anterior, fechamento, litros, diferenca});
        anterior = fechamento;
    }
    rs.Close();
    sistema().FecharConexao(rotulo(membro));
}

bool BOBomba::VerificarSequenciaDeAbastecimentos(const QDateTime& Dt_Verificacao, QString& Ds_Resultado)
{
    return protegido("VerificarSequenciaDeAbastecimentos", [&] {
        bool continua = true;
        percorrerDia("VerificarSequenciaDeAbastecimentos", Dt_Verificacao, [&](const Passo& p) {
            if (!Ds_Resultado.isEmpty())
                Ds_Resultado += QStringLiteral(", \r");
            Ds_Resultado += QStringLiteral("Diferença de ")
                            + FormatoBR::numero(p.diferenca, QStringLiteral("###,###,##0.0"))
                            + QStringLiteral(" antes do abastecimento ")
                            + FormatoBR::numero(static_cast<double>(p.linha.valor(QStringLiteral("Cd_Abastecimento"))
                                                                        .paraLong()),
                                                QStringLiteral("###,##0"))
                            + QStringLiteral(" bico:") + QString::number(ObVO().Cd_Bomba);
            continua = false;
        });
        return continua;
    });
}

// The generated dispensing ends a second before the one it precedes and is
// stored settled as a calibration, so it is never offered for sale.
bool BOBomba::GerarAbastecimentoAPartirDaDiferencaEntreEncerrantes(const QDateTime& Dt_Verificacao)
{
    return protegido("GerarAbastecimentoAPartirDaDiferencaEntreEncerrantes", [&] {
        BOAbastecimento gerado;
        gerado.setObBOSistema(ObBOSistema());
        percorrerDia("GerarAbastecimentoAPartirDaDiferencaEntreEncerrantes", Dt_Verificacao, [&](const Passo& p) {
            const double falta = p.fechamento - p.anterior - p.litros;
            if (falta <= 0)
                return;
            VOAbastecimento& vo = gerado.ObVO();
            vo.Cd_PessoaUsuaria = p.linha.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
            vo.Tp_OrigemRegistro = Tp_OrigemRegistroGerado;
            vo.No_Contador = 0;
            vo.Dt_Termino = p.linha.valor(QStringLiteral("Dt_Termino")).paraData().addSecs(-1);
            vo.Vl_Preco = p.linha.valor(QStringLiteral("Vl_Preco")).paraCurrency();
            vo.Vl_Total = Currency::deDouble(falta * vo.Vl_Preco.paraDouble(), 2);
            vo.Qt_LitrosAutomacao = vo.Qt_Litros();
            vo.De_EnderecoLogicoBico = p.linha.valor(QStringLiteral("De_EnderecoLogicoBico")).paraString();
            vo.setNo_EncerranteFechamento(vo.Qt_Litros() + p.anterior);
            vo.Cd_Caixa = p.linha.valor(QStringLiteral("Cd_Caixa")).paraLong();
            vo.No_TipoPagamento = PagamentoDinheiro;
            vo.Ic_Baixado = true;
            vo.Ic_Afericao = true;
            gerado.Incluir();
        });
        return true;
    });
}
