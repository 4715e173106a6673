/*
 * Drives a CBC04 box: builds the frames for commands, prices, totalisers, status and records,
 * sends them over the inherited link and turns the replies into object fields and database rows. A
 * record runs from LerAbastecimento through the inherited reading into
 * InterpretarChegadaAbastecimento, then preencher, and with a known nozzle into copiarDoBico,
 * before the signal hands it on. m_bomba is one working object shared by the record reading and
 * the totaliser round; m_bicoDoRegistro tells whether it holds the current record's nozzle. The
 * system object has to be set first, since the company and the connection come from it.
 */
#include "BOAutomacaoCBC04.h"

#include "BOAbastecimento.h"
#include "BOAutomacaoBomba.h"
#include "BOBomba.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloLog.h"
#include "BOSistema.h"
#include "Erro.h"
#include "Erros.h"
#include "QuadrosCBC04.h"
#include "Recordset.h"
#include "RegistroAbastecimentoCBC04.h"
#include "Relogio.h"
#include "StatusBombasCBC04.h"
#include "VOSistema.h"

#include <QScopeGuard>

namespace {

constexpr char Classe[] = "BOAutomacaoCBC04";
const QString Interpretando = QStringLiteral("Interpretando Chegada de abastecimento");
constexpr int PausaAposPreco = 1500;

// The box's error replies to a totaliser request.
struct ErroDeEncerrante {
    const char* resposta;
    uint32_t numero;
};
constexpr ErroDeEncerrante ErrosDeEncerrante[] = {
    {"(T?b)", 0x800405E9}, {"(T?m)", 0x800405EA}, {"(T?t)", 0x800405EB}, {"(T?r)", 0x800405EC}};
constexpr uint32_t EncerranteIlegivel = 0x800405E8;
constexpr uint32_t CheckErrado = 0x80040267;

// The raw frame; with an amount that did not decode, what was made of it.
QString linhaDoLog(const QString& resposta, const RegistroAbastecimentoCBC04& registro)
{
    // The amount is judged by the name "valor" in the list of failures, as a zero alone may be a
    // genuine reading; after such a failure a nonzero total is the one worked out from price and
    // volume.
    if (!registro.falhas.contains(QStringLiteral("valor")))
        return resposta;
    return resposta + (registro.Vl_Total == Currency()
                           ? QStringLiteral(" valor não numérico: pendente sem valor")
                           : QStringLiteral(" valor não numérico: pendente pelo preço x volume"));
}

[[noreturn]] void falharEncerrante(uint32_t numero)
{
    // The codes exceed the range of a signed 32-bit integer, so hr() turns them into the number
    // that Erro takes.
    const int32_t n = ErroNumero::hr(numero);
    throw Erro(n, Erros::RetornaDescricaoErro(n), QStringLiteral(" -> BOAutomacaoCBC04.LerEncerranteBomba, "));
}

}  // namespace

BOAutomacaoCBC04::BOAutomacaoCBC04(std::unique_ptr<LinhaSerial> linha) : AutomacaoSerial(Classe, std::move(linha))
{
}

BOAutomacaoCBC04::~BOAutomacaoCBC04() = default;

// Builds a frame under a member name of its own, CalcularCheck, inside the caller's. The progress
// text it sets stays until the caller changes it.
template <class F> QString BOAutomacaoCBC04::comCheck(F&& montar)
{
    return protegido("CalcularCheck", [&] {
        mudarAndamento(Interpretando);
        return montar();
    });
}

void BOAutomacaoCBC04::setObBOSistema(BOSistema* sistema)
{
    AutomacaoSerial::setObBOSistema(sistema);
    m_dalBombas.setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
}

// Serves the four plain nozzle commands, which differ by a letter. Any framed reply of five
// characters counts as accepted, whatever it holds; a missing or cut one gives false.
bool BOAutomacaoCBC04::comandoBico(const char* membro, const char* andamento, const QString& De_Bomba, QChar letra)
{
    return protegido(membro, [&] {
        mudarAndamento(QString::fromUtf8(andamento));
        const QString quadro = comCheck([&] { return QuadrosCBC04::comandoBico(De_Bomba, letra); });
        const bool aceito = EnlaceCBC04::emolduradaCom(m_enlace.trocar(quadro, EsperaCBC04::comando()), 5);
        mudarAndamento({});
        return aceito;
    });
}

bool BOAutomacaoCBC04::AutorizarBicoAbastecer(const QString& De_Bomba)
{
    return comandoBico("AutorizarBicoAbastecer", "Autorizando abastecimento", De_Bomba, QLatin1Char('A'));
}

bool BOAutomacaoCBC04::LiberarBicoAbastecer(const QString& De_Bomba)
{
    return comandoBico("LiberarBicoAbastecer", "Autorizando abastecimento", De_Bomba, QLatin1Char('L'));
}

bool BOAutomacaoCBC04::BloquearBico(const QString& De_Bomba)
{
    return comandoBico("BloquearBico", "Bloqueando bico", De_Bomba, QLatin1Char('B'));
}

bool BOAutomacaoCBC04::PararBico(const QString& De_Bomba)
{
    return comandoBico("PararBico", "Bloqueando bico", De_Bomba, QLatin1Char('S'));
}

bool BOAutomacaoCBC04::AutorizarBicoAbastecerComValor(const QString& De_Bomba, Currency Vl_Abastecimento)
{
    return protegido("AutorizarBicoAbastecerComValor", [&] {
        mudarAndamento(QStringLiteral("Autorizando abastecimento"));
        const QString quadro = comCheck([&] { return QuadrosCBC04::preset(De_Bomba, Vl_Abastecimento); });
        // Stricter than the plain commands: the reply must be the echo for this nozzle, so another
        // nozzle's answer gives false.
        const bool aceito = m_enlace.trocar(quadro, EsperaCBC04::comando())
                            == QuadrosCBC04::eco(QLatin1Char('P'), De_Bomba);
        mudarAndamento({});
        return aceito;
    });
}

bool BOAutomacaoCBC04::AlterarPrecoBomba(const QString& De_Bomba, Currency Vl_Preco)
{
    return protegido("AlterarPrecoBomba", [&] {
        mudarAndamento(QStringLiteral("Alterando preço de bomba"));
        const QString fonte = QStringLiteral("BOAutomacaoCBC04.AlterarPrecoBomba");
        // Both refusals come before a frame is built, so nothing is sent to the box for an empty
        // address or for a price of zero or below.
        if (De_Bomba.isEmpty())
            throw Erro(ErroNumero::Validacao,
                       QStringLiteral("Para alterar o preço de venda é obrigatório informar o endereço lógico"),
                       fonte);
        if (Vl_Preco <= Currency())
            throw Erro(ErroNumero::Validacao,
                       QStringLiteral("Para alterar o preço de venda é obrigatório informar valor maior que zero"),
                       fonte);
        const QString quadro = comCheck([&] { return QuadrosCBC04::preco(De_Bomba, Vl_Preco); });
        // The box acknowledges a price with any framed five characters; the
        // line emptied before the frame keeps an earlier request's answer
        // from passing for it.
        const bool aceito = EnlaceCBC04::emolduradaCom(m_enlace.trocar(quadro, EsperaCBC04::comando()), 5);
        Relogio::atual().dormir(PausaAposPreco);
        mudarAndamento({});
        return aceito;
    });
}

BOBomba& BOAutomacaoCBC04::LerEncerranteBomba(BOBomba& mObBOBomba)
{
    // The return type is spelled out because a lambda would otherwise deduce a plain BOBomba and
    // return a copy.
    return protegido("LerEncerranteBomba", [&]() -> BOBomba& {
        mudarAndamento(QStringLiteral("Lendo encerrante da bomba"));
        VOBomba& bico = mObBOBomba.ObVO();
        const QString quadro = comCheck([&] { return QuadrosCBC04::encerrante(bico.De_EnderecoLogicoBico()); });
        const QString resposta = m_enlace.trocar(quadro, EsperaCBC04::encerrante());
        // Has to come first: it throws on error replies, wrong lengths and a wrong check, so the
        // positions read below exist.
        conferirEncerrante(resposta);
        bool numero = false;
        // Eight digits of hundredths from position 5: "00123456" gives 1234.56. The two check
        // characters follow at 13.
        const qlonglong centesimos = resposta.mid(5, 8).toLongLong(&numero);
        if (!numero)
            throw Erro::doRuntime(ErroNumero::TipoIncompativel);
        // The object is changed after the number has parsed, and not saved here;
        // LerEncerranteBombas does that.
        bico.No_UltEncerranteAutomacao = static_cast<double>(centesimos) / 100.0;
        bico.Hr_UltimaConferenciaEncerrante = Relogio::atual().agoraEmSegundos();
        mudarAndamento({});
        return mObBOBomba;
    });
}

bool BOAutomacaoCBC04::LerEncerranteBombas()
{
    return protegido("LerEncerranteBombas", [&] {
        mudarAndamento(QStringLiteral("Lendo encerrante de todas bombas"));
        const QString rotulo = QStringLiteral("BOAutomacaoCBC04.LerEncerranteBombas");
        sistema().AbrirConexao(rotulo);
        const int32_t empresa = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        for (db::Recordset bicos = m_dalBombas.Rs_BicosDaEmpresa(); !bicos.Eof(); bicos.MoveNext()) {
            VOBomba& bico = m_bomba->ObVO();
            // m_bomba is reused, so the fields of the previous nozzle are cleared before the key
            // is set; the row is then loaded before Alterar writes it back.
            bico.Default();
            bico.Cd_PessoaUsuaria = empresa;
            bico.Cd_Bomba = static_cast<uint8_t>(bicos.valor(QStringLiteral("Cd_Bomba")).paraLong());
            m_bomba->Consultar(false);
            // A failed reading throws and ends the round, leaving the nozzles after it unread.
            LerEncerranteBomba(*m_bomba);
            m_bomba->Alterar();
        }
        sistema().FecharConexao(rotulo);
        mudarAndamento({});
        return true;
    });
}

// An error reply is judged once the reply is whole, wherever it came among
// the reads.
void BOAutomacaoCBC04::conferirEncerrante(const QString& resposta)
{
    // These replies have five characters, so the length test after them would report them as
    // unreadable and lose their own numbers.
    for (const ErroDeEncerrante& e : ErrosDeEncerrante)
        if (resposta == QLatin1String(e.resposta))
            falharEncerrante(e.numero);
    if (!EnlaceCBC04::emolduradaCom(resposta, 16))
        falharEncerrante(EncerranteIlegivel);
    if (comCheck([&] { return QuadrosCBC04::calcularCheck(resposta, 2, 12); }) != resposta.mid(13, 2))
        falharEncerrante(CheckErrado);
}

void BOAutomacaoCBC04::ConsultarStatusBombas()
{
    protegido("ConsultarStatusBombas", [&] {
        mudarAndamento(QStringLiteral("Consultando Status das bombas"));
        const QString status = m_enlace.trocar(QuadrosCBC04::Status, EsperaCBC04::status());
        StatusBombasCBC04::Atualizacoes atualizacoes;
        if (EnlaceCBC04::emolduradaCom(status, 51)) {
            mudarAndamento(QStringLiteral("Interpretando Chegada de Status"));
            atualizacoes = StatusBombasCBC04::doStatus(status, m_ultimoStatus);
        }
        const QString lista = m_enlace.trocar(QuadrosCBC04::BicosListados, EsperaCBC04::status());
        if (EnlaceCBC04::emoldurada(lista)) {
            mudarAndamento(QStringLiteral("Interpretando Chegada de Status"));
            atualizacoes += StatusBombasCBC04::dosBicosListados(lista);
        }
        if (!atualizacoes.isEmpty()) {
            const QString rotulo = QStringLiteral("BOAutomacaoCBC04.ConsultarStatusBombas");
            sistema().AbrirConexao(rotulo);
            m_dalBombas.GravarStatus(atualizacoes);
            sistema().FecharConexao(rotulo);
        }
        // Replaced after the updates are stored: if storing throws, the old status stays and the
        // next call compares against it again.
        m_ultimoStatus = status;
        mudarAndamento({});
    });
}

void BOAutomacaoCBC04::LerAbastecimento(int16_t No_Contador)
{
    // The nozzle found for one record is never offered for another, nor
    // after a read by number inside the handler moved m_bomba on.
    m_bicoDoRegistro = false;
    const auto esquecer = qScopeGuard([this] { m_bicoDoRegistro = false; });
    // 52 is the length of a record's reply. The frame by number is built inside lerAbastecimento's
    // try, so a failure there gains its source too.
    lerAbastecimento(
        No_Contador, [&] { return comCheck([&] { return QuadrosCBC04::registroPorNumero(No_Contador); }); }, 52,
        [this](const QString& lido, BOAbastecimento& a) { return InterpretarChegadaAbastecimento(lido, a); });
}

BOBomba* BOAutomacaoCBC04::bicoDoRegistro()
{
    return m_bicoDoRegistro ? m_bomba.get() : nullptr;
}

// A record whose fields do not all decode is still delivered, with what did
// decode and the reading time for a bad date, so that it does not hold up
// every later dispensing; its raw frame stays in the automation log.
bool BOAutomacaoCBC04::InterpretarChegadaAbastecimento(const QString& resposta, BOAbastecimento& abastecimento)
{
    return protegido("InterpretarChegadaAbastecimento", [&] {
        mudarAndamento(Interpretando);
        // Two degrees of damage: without `integro` nothing is filled in, and false makes the
        // caller hand over an empty object; with it, the record goes on even when `falhas` names a
        // field such as the amount.
        const auto registro = RegistroAbastecimentoCBC04::decodificar(resposta, Relogio::atual().agoraEmSegundos());
        if (registro.integro)
            preencher(registro, abastecimento);
        BOModulo::GravaLogAutomacao(linhaDoLog(resposta, registro));
        return registro.integro;
    });
}

void BOAutomacaoCBC04::preencher(const RegistroAbastecimentoCBC04& registro, BOAbastecimento& abastecimento)
{
    VOAbastecimento& vo = abastecimento.ObVO();
    vo.Tp_OrigemRegistro = Tp_OrigemRegistroAutomacao;
    vo.Vl_Total = registro.Vl_Total;
    // Settled only when the box said 0; a garbled amount waits to be sold.
    if (vo.Vl_Total == Currency() && !registro.falhas.contains(QStringLiteral("valor")))
        vo.Ic_Baixado = true;
    vo.Vl_Preco = registro.Vl_Preco;
    vo.Qt_LitrosAutomacao = registro.Qt_LitrosAutomacao;
    // When Qt_Litros() exceeds the box's litres by more than one, the total is rebuilt from the
    // box's figure: price 4 with 5 litres gives 20, where Qt_Litros() was 50. This needs the price
    // and litres set above, and comes after Ic_Baixado was decided on the amount received.
    if (sistema().ObBOAutomacaoBomba().ObVO().No_ModoEncontrarQuantidade == QuantidadeRecebidaAutomacao
        && vo.Qt_Litros() - vo.Qt_LitrosAutomacao > 1.0)
        vo.Vl_Total = vo.Vl_Preco * vo.Qt_LitrosAutomacao;
    vo.Qt_TempoSegundos = registro.Qt_TempoSegundos;
    vo.De_EnderecoLogicoBico = registro.De_EnderecoLogicoBico;
    vo.Dt_Termino = registro.Dt_Termino;
    vo.No_Contador = registro.No_Contador;
    // The box's own figure stands for a record whose nozzle is not found; copiarDoBico replaces it
    // otherwise.
    vo.setNo_EncerranteFechamento(registro.encerranteDaCaixa);
    if (acharBico(registro.De_EnderecoLogicoBico))
        copiarDoBico(abastecimento, registro.encerranteDaCaixa);
}

// Reads m_bomba, so acharBico must have found the nozzle just before.
void BOAutomacaoCBC04::copiarLiberacao(VOAbastecimento& vo) const
{
    const VOBomba& bico = m_bomba->ObVO();
    vo.Cd_Caixa = bico.Cd_Caixa;
    vo.Cd_Veiculo = bico.Cd_Veiculo;
    vo.Cd_Cmc7 = bico.Cd_Cmc7;
    vo.No_TipoPagamento = bico.No_TipoPagamento;
    vo.No_TipoVencimento = bico.No_TipoVencimento;
    vo.No_Hodometro = bico.No_Hodometro;
    // Control by shift change turns automatic settlement off, whatever the nozzle's own flag says.
    vo.Ic_BaixaAutomatica = bico.No_TipoControleResponsabilidade != NaTrocaDeTurno && bico.Ic_BaixaAutomatica;
    vo.Tx_DescontoAbastecimento = bico.Tx_DescontoAbastecimento;
}

// No totaliser restart is counted and the nozzle is not blocked on figures
// nobody checked; the caller chains the totaliser itself.
bool BOAutomacaoCBC04::LerRegistroNaoConferido(BOAbastecimento& abastecimento)
{
    // quadroDoRegistro() holds the reply while ChegouAbastecimento runs and is empty otherwise,
    // hence the test for an address.
    const auto registro =
        RegistroAbastecimentoCBC04::decodificar(quadroDoRegistro(), Relogio::atual().agoraEmSegundos(), false);
    if (registro.De_EnderecoLogicoBico.isEmpty() || !acharBico(registro.De_EnderecoLogicoBico))
        return false;
    VOAbastecimento& vo = abastecimento.ObVO();
    vo.Vl_Total = registro.Vl_Total;
    vo.Vl_Preco = registro.Vl_Preco;
    vo.Qt_LitrosAutomacao = registro.Qt_LitrosAutomacao;
    vo.Qt_TempoSegundos = registro.Qt_TempoSegundos;
    vo.De_EnderecoLogicoBico = registro.De_EnderecoLogicoBico;
    vo.Dt_Termino = registro.Dt_Termino;
    vo.No_Contador = registro.No_Contador;
    vo.setNo_EncerranteFechamento(registro.encerranteDaCaixa);
    copiarLiberacao(vo);
    return true;
}

bool BOAutomacaoCBC04::acharBico(const QString& endereco)
{
    VOBomba& bico = m_bomba->ObVO();
    bico.Default();
    bico.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    bico.setDe_EnderecoLogicoBico(endereco);
    try {
        m_bomba->Consultar(false);
        // Set after Consultar succeeded, so that bicoDoRegistro() does not offer an object without
        // its row.
        m_bicoDoRegistro = true;
        return true;
    } catch (const Erro& e) {
        // An unknown address is an ordinary answer, given as false; any other error goes up to the
        // caller.
        if (e.numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        return false;
    }
}

void BOAutomacaoCBC04::copiarDoBico(BOAbastecimento& abastecimento, double encerranteDaCaixa)
{
    VOAbastecimento& vo = abastecimento.ObVO();
    VOBomba& bico = m_bomba->ObVO();
    const double reinicio = bico.Qt_LitrosReinicioAutomacao;
    // The box's counter starts over after `reinicio` litres, so the running total adds the
    // restarts counted so far: 150 with 2 restarts of 1000000 gives 2000150.
    vo.setNo_EncerranteFechamento(encerranteDaCaixa + reinicio * bico.Qt_ReinicioAutomacao);
    copiarLiberacao(vo);
    // The box's totaliser passed zero during this dispensing.
    if (vo.No_EncerranteFechamento() < vo.Qt_Litros()) {
        // A closing figure below the litres dispensed would mean a negative opening one. With a
        // restart at 1000000, no restart counted, a reading of 12 and 30 litres, it becomes
        // 1000012 and the count 1, saved so that later records add it too.
        vo.setNo_EncerranteFechamento(vo.No_EncerranteFechamento() + reinicio);
        ++bico.Qt_ReinicioAutomacao;
        m_bomba->Alterar();
    }
    // Released for one dispensing only: held until the cashier releases it
    // for the next customer.
    if (bico.No_TipoControleResponsabilidade == ACadaAbastecimento)
        BloquearBico(bico.De_EnderecoLogicoBico());
}
