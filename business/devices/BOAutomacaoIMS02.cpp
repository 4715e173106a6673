#include "BOAutomacaoIMS02.h"

#include "BOAbastecimento.h"
#include "BOBomba.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloLog.h"
#include "BOSistema.h"
#include "Erro.h"
#include "QuadrosCBC04.h"
#include "QuadrosIMS02.h"
#include "RegistroAbastecimentoIMS02.h"
#include "Relogio.h"
#include "StatusBombasIMS02.h"
#include "TextosECF.h"

namespace {

constexpr char Classe[] = "BOAutomacaoIMS02";
constexpr int TamanhoRegistro = 34;
constexpr int TamanhoStatus = 8;

}  // namespace

BOAutomacaoIMS02::BOAutomacaoIMS02(std::unique_ptr<LinhaSerial> linha) : AutomacaoSerial(Classe, std::move(linha))
{
}

BOAutomacaoIMS02::~BOAutomacaoIMS02() = default;

bool BOAutomacaoIMS02::semEnvio(const char* andamento)
{
    mudarAndamento(QString::fromUtf8(andamento));
    mudarAndamento({});
    return true;
}

BOBomba& BOAutomacaoIMS02::LerEncerranteBomba(BOBomba& mObBOBomba)
{
    semEnvio("Lendo encerrante da bomba");
    return mObBOBomba;
}

bool BOAutomacaoIMS02::LerEncerranteBombas()
{
    return semEnvio("Lendo encerrante de todas bombas");
}

bool BOAutomacaoIMS02::AlterarPrecoBomba(const QString&, Currency)
{
    return semEnvio("Alterando preço de bomba");
}

bool BOAutomacaoIMS02::AutorizarBicoAbastecer(const QString&)
{
    return semEnvio("Autorizando abastecimento");
}

bool BOAutomacaoIMS02::AutorizarBicoAbastecerComValor(const QString&, Currency)
{
    return semEnvio("Autorizando abastecimento");
}

bool BOAutomacaoIMS02::LiberarBicoAbastecer(const QString&)
{
    return semEnvio("Autorizando abastecimento");
}

bool BOAutomacaoIMS02::BloquearBico(const QString&)
{
    return semEnvio("Bloqueando bico");
}

bool BOAutomacaoIMS02::PararBico(const QString&)
{
    return semEnvio("Bloqueando bico");
}

void BOAutomacaoIMS02::ConsultarStatusBombas()
{
    protegido("ConsultarStatusBombas", [&] {
        mudarAndamento(QStringLiteral("Consultando Status das bombas"));
        const QString status = m_enlace.trocar(QuadrosCBC04::Status, EsperaCBC04::status());
        if (EnlaceCBC04::emolduradaCom(status, TamanhoStatus)) {
            mudarAndamento(QStringLiteral("Interpretando Chegada de Status"));
            InterpretarChegadaStatus(StatusBombasIMS02::letras(status));
        }
        mudarAndamento({});
    });
}

// A missing nozzle row ends the pass there: the pumps after it are visited
// again only when their letters change.
void BOAutomacaoIMS02::InterpretarChegadaStatus(const QString& letras)
{
    if (letras == m_ultimoStatus)
        return;
    protegido("InterpretarChegadaStatus", [&] {
        const QString rotulo = QStringLiteral("BOAutomacaoIMS02.InterpretarChegadaStatus");
        sistema().AbrirConexao(rotulo);
        bool mudou = false;
        for (const auto& [endereco, letra] : StatusBombasIMS02::mudancas(letras, m_ultimoStatus)) {
            if (!acharBico(*m_bomba, endereco))
                break;
            VOBomba& bico = m_bomba->ObVO();
            if (bico.De_Status == letra)
                continue;
            bico.De_Status = letra;
            m_bomba->Alterar();
            mudou = true;
        }
        sistema().FecharConexao(rotulo);
        m_ultimoStatus = letras;
        if (mudou)
            emit MudouStatusBomba();
    });
}

void BOAutomacaoIMS02::LerAbastecimento(int16_t No_Contador)
{
    lerAbastecimento(
        No_Contador, [&] { return QuadrosIMS02::registroPorNumero(No_Contador); }, TamanhoRegistro,
        [this](const QString& lido, BOAbastecimento& a) { return InterpretarChegadaAbastecimento(lido, a); });
}

// A record whose fields do not all decode, or whose nozzle is unknown or
// priced 0, is still delivered with what did decode, so that it does not
// hold up every later dispensing; its raw frame stays in the automation log.
bool BOAutomacaoIMS02::InterpretarChegadaAbastecimento(const QString& resposta, BOAbastecimento& abastecimento)
{
    return protegido("InterpretarChegadaAbastecimento", [&] {
        mudarAndamento(QStringLiteral("Interpretando Chegada de abastecimento"));
        const auto registro = RegistroAbastecimentoIMS02::decodificar(resposta, Relogio::atual().agora());
        if (registro.integro)
            preencher(registro, abastecimento);
        BOModulo::GravaLogAutomacao(resposta);
        return registro.integro;
    });
}

void BOAutomacaoIMS02::preencher(const RegistroAbastecimentoIMS02& registro, BOAbastecimento& abastecimento)
{
    VOAbastecimento& vo = abastecimento.ObVO();
    vo.Tp_OrigemRegistro = Tp_OrigemRegistroAutomacao;
    vo.Qt_LitrosAutomacao = registro.Qt_LitrosAutomacao();
    // A nozzle object of its own: a reused one keeps the price of the
    // product it first read, and the sale price must follow price changes.
    BOBomba bomba;
    bomba.setObBOSistema(ObBOSistema());
    const bool achou = acharBico(bomba, registro.De_EnderecoLogicoBico);
    const VOBomba& bico = bomba.ObVO();
    const Currency preco = achou ? bico.Vl_PrecoVenda() : Currency();
    // Price × hundredths of a litre, in ten-thousandths of cents.
    vo.Vl_Total = Currency::deUnidades(
        TextosECF::dividirAoPar(preco.unidades() * registro.centesimosDeLitro, 10000) * 100);
    vo.Vl_Preco = preco;
    if (registro.centesimosDeLitro == 0 || vo.Vl_Total == Currency())
        vo.Ic_Baixado = true;
    vo.Qt_TempoSegundos = registro.Qt_TempoSegundos;
    vo.De_EnderecoLogicoBico = registro.De_EnderecoLogicoBico;
    vo.Dt_Termino = registro.Dt_Termino;
    vo.No_Contador = 0;
    vo.setNo_EncerranteFechamento((achou ? bico.No_UltEncerranteAutomacao : 0.0) + registro.Qt_LitrosAutomacao());
    if (!achou)
        return;
    vo.Cd_Caixa = bico.Cd_Caixa;
    vo.Cd_Veiculo = bico.Cd_Veiculo;
    vo.Cd_Cmc7 = bico.Cd_Cmc7;
    vo.No_TipoPagamento = bico.No_TipoPagamento;
    vo.No_TipoVencimento = bico.No_TipoVencimento;
    vo.No_Hodometro = bico.No_Hodometro;
    vo.Ic_BaixaAutomatica = bico.Ic_BaixaAutomatica;
    vo.Tx_DescontoAbastecimento = bico.Tx_DescontoAbastecimento;
}

bool BOAutomacaoIMS02::acharBico(BOBomba& bomba, const QString& endereco)
{
    VOBomba& bico = bomba.ObVO();
    bico.Default();
    bico.Cd_PessoaUsuaria = empresa();
    bico.setDe_EnderecoLogicoBico(endereco);
    try {
        bomba.Consultar(false);
        return true;
    } catch (const Erro& e) {
        if (e.numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        return false;
    }
}
