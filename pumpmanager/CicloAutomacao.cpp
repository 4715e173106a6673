#include "CicloAutomacao.h"

#include "BOAbastecimento.h"
#include "BOAutomacaoBomba.h"
#include "BOAutomacaoCBC04.h"
#include "BOAutomacaoIMS02.h"
#include "BOBomba.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Connection.h"
#include "Data.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "LinhaSerial.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "RegistroAplicacao.h"
#include "Relogio.h"
#include "TransacaoAberta.h"
#include "VOSistema.h"

#include <cmath>

namespace {

const QString janela = QStringLiteral("Principal");
constexpr int tempoDeTrabalho = 240;
constexpr int tempoNormal = 120;
// The box numbers its records from 0 to 999 and then starts again at 0.
constexpr int registrosDaCaixa = 1000;
// A record read as the next one that lies this many records or fewer ahead
// of the expected one (counted round the wrap) means the box skipped some;
// one further ahead is an older record coming back, or the box numbering
// anew after a reset.
constexpr int saltoMaximo = 10;
constexpr int tentativasPorRegistro = 10;
constexpr int ultimoBicoIMS02 = 20;

const QString secaoExecucao = QStringLiteral("Execucao");
const QString chaveUltimaExecucao = QStringLiteral("UltimaExecucao");

QString rotulo(const char* membro)
{
    return janela + QLatin1Char('.') + QLatin1String(membro);
}

QString hora(const QDateTime& momento)
{
    return FormatoBR::data(momento, QStringLiteral("hh:nn:ss"));
}

QString textoDeExecucao(const QDateTime& momento)
{
    return FormatoBR::data(momento, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
}

// Minute boundaries between two times, in absolute value.
int64_t minutosEntre(const QDateTime& de, const QDateTime& ate)
{
    const auto minuto = [](QDateTime d) {
        d.setTime(QTime(d.time().hour(), d.time().minute()));
        return d;
    };
    return std::llabs(minuto(de).secsTo(minuto(ate)) / 60);
}

// A procedure of the window passes its failure on with " -> , ." and its
// own name.
template <class F>
void repassando(const char* membro, F&& corpo)
{
    relancarComFonte(", ", membro, std::forward<F>(corpo));
}

// The bracket of a routine's database work, with the long command time-out
// while it lasts.
class Colchete {
public:
    Colchete(BOSistema& sistema, QString nome, bool abrirJa = true) : m_sistema(sistema), m_nome(std::move(nome))
    {
        if (abrirJa)
            abrir();
    }
    void abrir()
    {
        m_sistema.AbrirConexao(m_nome);
        m_sistema.ObVO().ConnectionDb().setCommandTimeout(tempoDeTrabalho);
    }
    void fechar()
    {
        m_sistema.FecharConexao(m_nome);
        m_sistema.ObVO().ConnectionDb().setCommandTimeout(tempoNormal);
    }

private:
    BOSistema& m_sistema;
    QString m_nome;
};

// Request columns of a pump row may be Null: neither a request nor a number.
bool pedido(const db::Recordset& rs, const char* coluna)
{
    const Variant v = rs.valor(QLatin1String(coluna));
    return !v.ehNull() && v.paraBoolean();
}

int32_t numeroOuZero(const db::Recordset& rs, const char* coluna)
{
    const Variant v = rs.valor(QLatin1String(coluna));
    return v.ehNull() ? 0 : v.paraLong();
}

int indice(CaixaDeLeitura caixa)
{
    return static_cast<int>(caixa);
}

AbastecimentoMostrado mostrado(const VOAbastecimento& vo, uint8_t Cd_Bomba)
{
    const int segundos = vo.Qt_TempoSegundos;
    return {QString::number(vo.No_Contador),
            QString::number(Cd_Bomba),
            FormatoBR::data(vo.Dt_Termino, QStringLiteral("dd/mm/yy hh:nn:ss")),
            FormatoBR::numero(segundos / 60, QStringLiteral("00")) + QLatin1Char(':')
                + FormatoBR::numero(segundos % 60, QStringLiteral("00")),
            FormatoBR::numero(vo.Qt_Litros(), QStringLiteral("#,###,##0.000")),
            FormatoBR::numero(vo.Vl_Preco, QStringLiteral("###,##0.000")),
            FormatoBR::numero(vo.Vl_Total, QStringLiteral("###,###,##0.00")),
            FormatoBR::numero(vo.No_EncerranteFechamento(), QString())};
}

}  // namespace

CicloAutomacao::CicloAutomacao(BOSistema& sistema, PainelAutomacao& painel, const QString& nomeDoPrograma,
                               const QString& tituloAplicacao)
    : m_sistema(sistema)
    , m_painel(painel)
    , m_log(sistema, nomeDoPrograma, tituloAplicacao)
    , m_bomba(std::make_unique<BOBomba>())
{
    m_bomba->setObBOSistema(&m_sistema);
    m_ultimoTerminoIMS02.fill(Data::zero());
}

CicloAutomacao::~CicloAutomacao() = default;

std::unique_ptr<AutomacaoDeBombas> CicloAutomacao::CriarAutomacao(CdModeloAutomacaoBombasEnum modelo,
                                                                  std::unique_ptr<LinhaSerial> linha)
{
    switch (modelo) {
    case ModeloAutomacaoBombasCBC04: return std::make_unique<BOAutomacaoCBC04>(std::move(linha));
    case ModeloAutomacaoBombasIMS02: return std::make_unique<BOAutomacaoIMS02>(std::move(linha));
    default: return nullptr;
    }
}

AutomacaoDeBombas* CicloAutomacao::IniciarAutomacao(std::unique_ptr<LinhaSerial> linha)
{
    repassando("IniciarAutomacao", [&] {
        const VOAutomacaoBomba& configuracao = m_sistema.ObBOAutomacaoBomba().ObVO();
        const CdModeloAutomacaoBombasEnum modelo = configuracao.Cd_ModeloAutomacaoBombas;
        auto automacao = CriarAutomacao(modelo, std::move(linha));
        if (!automacao)
            return;
        automacao->setObBOSistema(&m_sistema);
        automacao->setNo_ComPort(static_cast<uint8_t>(configuracao.No_PortaAutomacao));
        ligar(*automacao, modelo);
        m_automacao = std::move(automacao);
    });
    return m_automacao.get();
}

void CicloAutomacao::ligar(AutomacaoDeBombas& automacao, CdModeloAutomacaoBombasEnum modelo)
{
    if (modelo == ModeloAutomacaoBombasCBC04) {
        connect(&automacao, &AutomacaoDeBombas::ChegouAbastecimento, this,
                &CicloAutomacao::mObBOAutomacaoCBC04_ChegouAbastecimento);
        connect(&automacao, &AutomacaoDeBombas::NaoTemAbastecimento, this,
                &CicloAutomacao::mObBOAutomacaoCBC04_NaoTemAbastecimento);
    } else {
        connect(&automacao, &AutomacaoDeBombas::ChegouAbastecimento, this,
                &CicloAutomacao::mObBOAutomacaoIMS02_ChegouAbastecimento);
        connect(&automacao, &AutomacaoDeBombas::NaoTemAbastecimento, this,
                &CicloAutomacao::mObBOAutomacaoIMS02_NaoTemAbastecimento);
    }
    connect(&automacao, &AutomacaoDeBombas::MudouAndamento, this,
            &CicloAutomacao::mObBOAutomacaoCBC04_MudouAndamento);
    connect(&automacao, &AutomacaoDeBombas::MudouStatusBomba, this,
            &CicloAutomacao::mObBOAutomacaoCBC04_MudouStatusBomba);
}

BOBomba& CicloAutomacao::mObBOBomba()
{
    return *m_bomba;
}

AutomacaoDeBombas& CicloAutomacao::automacao() const
{
    if (!m_automacao)
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: mObAutomacao"));
    return *m_automacao;
}

BOAutomacaoBomba& CicloAutomacao::configuracao() const
{
    return m_sistema.ObBOAutomacaoBomba();
}

int32_t CicloAutomacao::empresa() const
{
    return m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

template <class F>
bool CicloAutomacao::registrando(const char* rotina, F&& corpo, const bool& cancelar)
{
    try {
        corpo();
        return true;
    } catch (...) {
        const Erro e = Erro::atual();
        if (bancoFora(e)) {
            anunciarQuedaDoBanco(e, rotina);
            return false;
        }
        m_log.GravaLogEMostraErroEmPicture(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", ") + rotulo(rotina),
                                           QLatin1String(rotina), &m_painel, false,
                                           GravadorDeLogDoGerenciador::sufixoErros, cancelar);
        return false;
    }
}

// The numbers a connection that cannot open gives, met with the shared
// connection closed: the database is out of reach, not this pass at fault.
bool CicloAutomacao::bancoFora(const Erro& e) const
{
    return (e.numero() == ErroNumero::FalhaGenerica || e.numero() == ErroNumero::FalhaLogin)
           && m_sistema.ObVO().ConnectionDb().State() == db::adStateClosed;
}

// Once when it starts: each tick would otherwise log the same failure.
void CicloAutomacao::anunciarQuedaDoBanco(const Erro& e, const char* rotina)
{
    if (m_quedaDoBancoMs)
        return;
    m_quedaDoBancoMs = Relogio::atual().decorridoMs();
    m_log.GravaLogEMostraErroEmPicture(
        e.numero(),
        e.descricao()
            + QStringLiteral(" - Banco de dados fora do alcance: a automação continua e os abastecimentos ficam na "
                             "caixa até ele voltar"),
        e.fonte() + QStringLiteral(", ") + rotulo(rotina), QLatin1String(rotina), &m_painel, false,
        GravadorDeLogDoGerenciador::sufixoErros, false);
}

void CicloAutomacao::anunciarVoltaDoBanco()
{
    const qint64 segundos = (Relogio::atual().decorridoMs() - *m_quedaDoBancoMs) / 1000;
    m_quedaDoBancoMs.reset();
    avisar(QStringLiteral("Banco de dados de volta após %1 segundo(s) fora do alcance").arg(segundos),
           GravadorDeLogDoGerenciador::sufixoErros, true);
}

void CicloAutomacao::avisar(const QString& texto, const QString& sufixo, bool naCaixaDeLog)
{
    m_log.GravaLogEMostraErroEmPicture(0, texto, janela, QString(), naCaixaDeLog ? &m_painel : nullptr, false,
                                       sufixo, false);
}

template <class F>
bool CicloAutomacao::registrando(const char* rotina, F&& corpo)
{
    const bool semTransacao = false;
    return registrando(rotina, std::forward<F>(corpo), semTransacao);
}

// A dispensing handed by the box is recorded inside the handler's bracket;
// the body opens the transaction, and a failure rolls it back before the
// bracket closes. A note the body leaves goes to the automation-read log
// after the close, as the log writer releases the connection.
template <class F>
void CicloAutomacao::gravandoChegada(const char* rotina, F&& corpo)
{
    bool emTransacao = false;
    std::optional<TransacaoAberta> transacao;
    QString aviso;
    Colchete colchete(m_sistema, rotulo(rotina), false);
    const bool gravou = registrando(
        rotina,
        [&] {
            colchete.abrir();
            corpo(transacao, emTransacao, aviso);
        },
        emTransacao);
    transacao.reset();
    semPropagarFalha([&] { colchete.fechar(); });
    if (gravou && !aviso.isEmpty())
        avisar(aviso, GravadorDeLogDoGerenciador::sufixoErroAutomacao, false);
}

// ---- the tick and the idle work ----

void CicloAutomacao::TimerAutomacao_Timer()
{
    if (m_emTick)
        return;
    m_emTick = true;
    bool retomar = true;
    bool bancoVoltou = false;
    registrando("TimerAutomacao_Timer", [&] {
        m_painel.habilitarTimerAutomacao(false);
        m_painel.esconderSeMinimizada();
        Colchete colchete(m_sistema, rotulo("TimerAutomacao_Timer"));
        bancoVoltou = m_quedaDoBancoMs.has_value();
        SetUltimaExecucao();
        if (configuracao().ObVO().Cd_ModeloAutomacaoBombas == ModeloAutomacaoBombasNenhuma) {
            CaixaMensagem::atual().mostrar(
                QStringLiteral("O gerenciador de automação será desabilitado porque não foi configurado o modelo de "
                               "automação"),
                QStringLiteral("Automação desabilitada"), vbOKOnly, vbExclamation);
            retomar = false;
            colchete.fechar();
            return;
        }
        mostrarLeitura(CaixaDeLeitura::Qt_TentativaLeituraProximo,
                       QString::number(numero(CaixaDeLeitura::Qt_TentativaLeituraProximo) + 1));
        m_painel.selecionarLeitura(LeituraFeita::Fl_TentativaLeituraProximo);
        automacao().LerAbastecimento();
        colchete.abrir();
        // The handlers store the counter with their rows; the settings are
        // written again only when it moved without them.
        if (configuracao().ObVO().No_ContadorAutomacaoBombas != m_contadorGravado) {
            Colchete contador(m_sistema, janela + QStringLiteral("TimerAutomacao_Timer"));
            guardarContador(configuracao().ObVO().No_ContadorAutomacaoBombas);
            contador.fechar();
        }
        Relogio::atual().cederInterface();
        colchete.fechar();
    });
    if (bancoVoltou)
        anunciarVoltaDoBanco();
    m_painel.habilitarTimerAutomacao(retomar);
    m_painel.mostrarUltimoEvento(1, hora(Relogio::atual().agora()));
    m_emTick = false;
}

void CicloAutomacao::mObBOAutomacaoCBC04_NaoTemAbastecimento()
{
    registrando("mObBOAutomacaoCBC04_NaoTemAbastecimento", [&] {
        mostrarLeitura(CaixaDeLeitura::Qt_TentativaLeituraProximo, QStringLiteral("1"));
        m_painel.habilitarTimerAutomacao(false);
        // The drivers write the pumps' status on the caller's connection,
        // which a log record may have closed since the tick opened it.
        Colchete colchete(m_sistema, rotulo("mObBOAutomacaoCBC04_NaoTemAbastecimento"));
        VerificarSeRelogioFoiAtrasado();
        const QDateTime hoje = Relogio::atual().agora();
        if (!m_ultimoAcertoRelogio.isValid() || m_ultimoAcertoRelogio.date().day() != hoje.date().day()) {
            m_ultimoAcertoRelogio = Data::semHora(hoje);
            automacao().AcertarRelogio();
        }
        FazerTarefas();
        automacao().ConsultarStatusBombas();
        conferirNoPrazo();
        if (!m_ultimoAcertoRelogio.isValid()
            || minutosEntre(m_ultimoAcertoRelogio, Relogio::atual().agora()) >= 60) {
            m_painel.mostrarAndamento(QStringLiteral("Acertando relógio"));
            automacao().AcertarRelogio();
            m_ultimoAcertoRelogio = Relogio::atual().agora();
        }
        colchete.fechar();
    });
    m_painel.habilitarTimerAutomacao(true);
    m_painel.mostrarUltimoEvento(2, hora(Relogio::atual().agora()));
}

// The lost-dispensing check: the first one at once, the next when the
// settings' minutes have passed since the last.
void CicloAutomacao::conferirNoPrazo()
{
    QString andamento;
    if (!m_ultimaConferencia.isValid()) {
        andamento = QStringLiteral("Conferindo (primeira)");
    } else {
        const int64_t minutos = minutosEntre(m_ultimaConferencia, Relogio::atual().agora());
        if (minutos < configuracao().ObVO().Qt_TempoVerificarAbastecimentosPerdidos)
            return;
        andamento = QStringLiteral("Conferindo após %1 minuto(s)").arg(minutos);
    }
    m_painel.mostrarAndamento(andamento);
    VerificarPerdaAbastecimento();
    m_painel.mostrarAndamento({});
}

void CicloAutomacao::mObBOAutomacaoIMS02_NaoTemAbastecimento()
{
    mObBOAutomacaoCBC04_NaoTemAbastecimento();
}

void CicloAutomacao::mObBOAutomacaoCBC04_MudouAndamento(const QString& De_Andamento)
{
    m_painel.mostrarAndamento(De_Andamento.toUpper());
}

// The CBC04 driver never raises it; the IMS02 one does after each status.
void CicloAutomacao::mObBOAutomacaoCBC04_MudouStatusBomba() {}

// ---- clock guard ----

QDateTime CicloAutomacao::GetUltimaExecucao()
{
    QDateTime ultima;
    registrando("GetUltimaExecucao", [&] {
        const QString texto = RegistroAplicacao::GetSetting(m_log.nomeDoPrograma(), secaoExecucao,
                                                            chaveUltimaExecucao,
                                                            textoDeExecucao(Relogio::atual().agoraEmSegundos()));
        ultima = Variant(texto).paraData();
    });
    return ultima;
}

bool CicloAutomacao::SetUltimaExecucao()
{
    return registrando("SetUltimaExecucao", [&] {
        const QDateTime agora = Relogio::atual().agoraEmSegundos();
        const QDateTime ultima = GetUltimaExecucao();
        if (ultima.isValid() && ultima > agora)
            return;
        // Left on its designed 100 ms (the driver failed to bind at load),
        // the timer ticks ten a second: the second this cycle already
        // stored and still finds there is not synced again.
        if (ultima == agora && m_execucaoGravada == agora)
            return;
        // A power cut may bring back the stamp before, still a time that did
        // pass, so the folder's sync is spared.
        RegistroAplicacao::SaveSetting(m_log.nomeDoPrograma(), secaoExecucao, chaveUltimaExecucao,
                                       textoDeExecucao(agora), GravacaoAtomica::Pasta::SemSincronizar);
        m_execucaoGravada = agora;
    });
}

// A system that does not let this program set its clock must not stop the
// pumps: the operator is told once what to do, and the manager goes on.
void CicloAutomacao::VerificarSeRelogioFoiAtrasado()
{
    repassando("VerificarSeRelogioFoiAtrasado", [&] {
        const QDateTime ultima = GetUltimaExecucao();
        if (!ultima.isValid() || Relogio::atual().agora() >= ultima)
            return;
        try {
            Relogio::atual().acertarComputador(ultima);
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::PermissaoNegada)
                throw;
            if (m_relogioRecusado)
                return;
            m_relogioRecusado = true;
            m_log.GravaLogEMostraErroEmPicture(
                e.numero(),
                QStringLiteral("O relógio do computador está antes da última execução do gerenciador (%1) e o "
                               "sistema não permitiu acertá-lo: acerte a data e a hora do computador. A automação "
                               "continua.")
                    .arg(textoDeExecucao(ultima)),
                e.fonte() + QStringLiteral(", ") + rotulo("VerificarSeRelogioFoiAtrasado"),
                QStringLiteral("VerificarSeRelogioFoiAtrasado"), &m_painel, false,
                GravadorDeLogDoGerenciador::sufixoErros, false);
        }
    });
}

// ---- read state ----

QString CicloAutomacao::Texto(CaixaDeLeitura caixa) const
{
    return m_leitura[indice(caixa)];
}

int CicloAutomacao::numero(CaixaDeLeitura caixa) const
{
    return Texto(caixa).toInt();
}

// Each box runs its change rule inside the assignment, as the window's
// boxes did.
void CicloAutomacao::mostrarLeitura(CaixaDeLeitura caixa, const QString& texto)
{
    m_leitura[indice(caixa)] = texto;
    m_painel.mostrarLeitura(caixa, texto);
    if (caixa == CaixaDeLeitura::Qt_TentativaLeituraEspecifico)
        Qt_TentativaLeituraEspecifico_Change();
    else if (caixa == CaixaDeLeitura::No_ProximoContador && texto.toInt() >= registrosDaCaixa)
        mostrarLeitura(caixa, QString::number(texto.toInt() - registrosDaCaixa));
}

void CicloAutomacao::guardarContador(int32_t contador)
{
    configuracao().ObVO().No_ContadorAutomacaoBombas = contador;
    configuracao().GravarContador();
    m_contadorGravado = contador;
}

int CicloAutomacao::seguinte(int contador)
{
    return (contador + 1) % registrosDaCaixa;
}

// ---- missed records ----

void CicloAutomacao::LerAbastecimentoPerdidos()
{
    registrando("LerAbastecimentoPerdidos", [&] {
        m_painel.habilitarTimerAutomacao(false);
        mostrarLeitura(CaixaDeLeitura::Qt_TentativaLeituraProximo, QStringLiteral("1"));
        mostrarLeitura(CaixaDeLeitura::Qt_TentativaLeituraEspecifico,
                       QString::number(numero(CaixaDeLeitura::Qt_TentativaLeituraEspecifico) + 1));
        const int procurado = seguinte(configuracao().ObVO().No_ContadorAutomacaoBombas);
        mostrarLeitura(CaixaDeLeitura::No_ProximoContador, QString::number(procurado));
        m_painel.selecionarLeitura(LeituraFeita::Fl_TentativaLeituraEspecifico);
        // The driver finds the record's nozzle on the caller's connection,
        // which the give-up's log record closed.
        Colchete colchete(m_sistema, rotulo("LerAbastecimentoPerdidos"));
        // Asking for 0 means "the next one": record 0 goes by its four-digit
        // number 1000, the same record on a box of a thousand.
        automacao().LerAbastecimento(static_cast<int16_t>(procurado == 0 ? registrosDaCaixa : procurado));
        colchete.fechar();
    });
    m_painel.habilitarTimerAutomacao(true);
}

void CicloAutomacao::Qt_TentativaLeituraEspecifico_Change()
{
    if (numero(CaixaDeLeitura::Qt_TentativaLeituraEspecifico) < tentativasPorRegistro)
        return;
    registrando("Qt_TentativaLeituraEspecifico_Change", [&] {
        Colchete colchete(m_sistema, rotulo("Qt_TentativaLeituraEspecifico_Change"));
        const int abandonado = seguinte(numero(CaixaDeLeitura::No_ProximoContador));
        darPorPerdido(abandonado,
                      QStringLiteral("Ignorado abastecimento apos 10 tentativas de leitura, Abastecimento nº %1 Bicos:")
                          .arg(abandonado),
                      QStringLiteral("Qt_TentativaLeituraEspecifico_Change"));
        mostrarLeitura(CaixaDeLeitura::Qt_TentativaLeituraEspecifico, QStringLiteral("1"));
        colchete.fechar();
    });
}

// A record given up: the stored counter moves past it, the settings' figure
// counts it, and the error box and the automation log show it.
void CicloAutomacao::darPorPerdido(int32_t contador, const QString& texto, const QString& rotina)
{
    contarPerdido(contador);
    m_log.GravaLogEMostraErroEmPicture(0, texto, janela, rotina, &m_painel, false,
                                       GravadorDeLogDoGerenciador::sufixoErroAutomacao, false);
}

void CicloAutomacao::contarPerdido(int32_t contador)
{
    BOAutomacaoBomba& automacao = configuracao();
    automacao.Consultar(false);
    guardarContador(contador);
    mostrarLeitura(CaixaDeLeitura::Qt_ErrosTentativaLeituraEspecifico,
                   QString::number(numero(CaixaDeLeitura::Qt_ErrosTentativaLeituraEspecifico) + 1));
    automacao.Consultar(false);
    automacao.ObVO().Qt_AbastecimentosPerdidos += 1;
    automacao.Salvar();
}

void CicloAutomacao::VerificarPerdaAbastecimento()
{
    m_painel.habilitarTimerAutomacao(false);
    m_painel.habilitarTimerAutomacao(true);
    m_ultimaConferencia = Relogio::atual().agora();
    m_painel.mostrarUltimoEvento(3, hora(m_ultimaConferencia));
}

// ---- recording ----

void CicloAutomacao::recarregarBomba(const std::function<void(VOBomba&)>& chave)
{
    VOBomba& bomba = m_bomba->ObVO();
    bomba.Default();
    bomba.Cd_PessoaUsuaria = empresa();
    chave(bomba);
    m_bomba->Consultar(false);
}

// A record read as the next one whose counter lies a little ahead of the
// expected one (round the wrap) tells that the box skipped records. Record 0
// out of its turn is the box numbering anew after a reset.
bool CicloAutomacao::pulouRegistros(const VOAbastecimento& registro)
{
    if (registro.Fl_TipoPedidoFeitoAutomacao() != Fl_FoiPedidoOProximo)
        return false;
    configuracao().Consultar(false);
    if (registro.No_Contador == 0)
        return false;
    const int esperado = seguinte(configuracao().ObVO().No_ContadorAutomacaoBombas);
    const int adiante = ((registro.No_Contador - esperado) % registrosDaCaixa + registrosDaCaixa) % registrosDaCaixa;
    return adiante > 0 && adiante <= saltoMaximo;
}

// A record the driver could not read would hold every later one at the box.
// The box keeps it while the tries last, so a frame the line spoiled is read
// clean at a later one; a record unreadable at every try is the box's own:
// it is given up, made its nozzle's pending lost dispensing so that the
// cashier sells it by hand, and the counter stored as `contador`. A give-up
// that fails to be stored is tried again at the next read.
bool CicloAutomacao::ilegivel(const VOAbastecimento& registro, int32_t contador,
                              std::optional<TransacaoAberta>& transacao, bool& emTransacao, const char* rotina)
{
    if (!registro.De_EnderecoLogicoBico.isEmpty()) {
        m_leiturasIlegiveis = 0;
        m_quadroPerdido.clear();
        return false;
    }
    if (++m_leiturasIlegiveis < tentativasPorRegistro)
        return true;
    const QString quadro = automacao().quadroDoRegistro();
    // The box hands a record given up again when the pointer's move failed:
    // it is moved past, neither counted nor told twice.
    if (quadro != m_quadroPerdido) {
        transacao.emplace(m_sistema.ObVO(), rotulo(rotina));
        emTransacao = true;
        const QString palavras = lancarPerdido(contador, quadro);
        contarPerdido(contador);
        transacao->gravar();
        transacao.reset();
        emTransacao = false;
        m_quadroPerdido = quadro;
        m_log.GravaLogEMostraErroEmPicture(0, palavras, janela, QStringLiteral("ilegivel"), &m_painel, false,
                                           GravadorDeLogDoGerenciador::sufixoErroAutomacao, false);
    }
    m_leiturasIlegiveis = 0;
    if (registro.Fl_TipoPedidoFeitoAutomacao() == Fl_FoiPedidoOProximo)
        automacao().IncrementarPonteiroAbastecimento();
    mostrarLeitura(CaixaDeLeitura::Qt_TentativaLeituraProximo, QStringLiteral("1"));
    return true;
}

// The figures are the record's as they came, so the words say they are
// unchecked; the nozzle's next clean record measures them by its totaliser.
QString CicloAutomacao::lancarPerdido(int32_t contador, const QString& quadro)
{
    const QString tentativas = QString::number(tentativasPorRegistro);
    BOAbastecimento perdido;
    perdido.setObBOSistema(&m_sistema);
    VOAbastecimento& vo = perdido.ObVO();
    vo.Cd_PessoaUsuaria = empresa();
    if (!automacao().LerRegistroNaoConferido(perdido)) {
        if (configuracao().ObVO().Cd_ModeloAutomacaoBombas != ModeloAutomacaoBombasCBC04)
            return QStringLiteral("Abastecimento perdido: registro da automação ilegível em %1 tentativas, sem bico "
                                  "reconhecível; lance-o à mão pelo registro: %2")
                .arg(tentativas, quadro);
        ++m_perdidosSemBico;
        return QStringLiteral("Abastecimento perdido: registro nº %1 da automação ilegível em %2 tentativas, sem bico "
                              "reconhecível; seus litros ficarão pendentes no caixa pela diferença de encerrante da "
                              "próxima leitura do bico. Registro: %3")
            .arg(QString::number(contador), tentativas, quadro);
    }
    // A record without litres or amount (a sign among them) is no fill the
    // box measured: nothing is offered for sale.
    if (vo.Vl_Total <= Currency() && vo.Qt_LitrosAutomacao <= 0)
        return QStringLiteral("Abastecimento perdido: registro nº %1 da automação ilegível em %2 tentativas, sem "
                              "litros nem valor legíveis; confira o bico %3 e lance-o à mão pelo registro: %4")
            .arg(QString::number(contador), tentativas, QString::number(bicoDaChegada(vo).ObVO().Cd_Bomba), quadro);
    const uint8_t Cd_Bomba = gravarPerdido(perdido, contador);
    return QStringLiteral("Abastecimento perdido: registro nº %1 da automação ilegível em %2 tentativas. Bico %3, "
                          "%4 litros, R$ %5, terminado em %6 (valores do registro, não conferidos): está pendente "
                          "no caixa para ser vendido à mão pelo bico %3. Registro: %7")
        .arg(QString::number(contador), tentativas, QString::number(Cd_Bomba),
             FormatoBR::numero(vo.Qt_Litros(), QStringLiteral("#,##0.000")),
             FormatoBR::numero(vo.Vl_Total, QStringLiteral("#,##0.00")),
             FormatoBR::data(vo.Dt_Termino, QStringLiteral("dd/mm/yyyy hh:nn")), quadro);
}

// The lost dispensing pending after the nozzle's last one; the nozzle's
// number. Its totaliser is chained from the nozzle's last reading, not taken
// from digits that may be the spoiled ones.
uint8_t CicloAutomacao::gravarPerdido(BOAbastecimento& perdido, int32_t contador)
{
    VOAbastecimento& vo = perdido.ObVO();
    BOBomba& bomba = bicoDaChegada(vo);
    const QDateTime ultimoTermino = bomba.DataUltimoAbastecimento();
    const double ultimoEncerrante = bomba.UltimoEncerranteEletronico();
    if (vo.Vl_Preco == Currency())
        vo.Vl_Preco = bomba.precoVendaAtual();
    if (vo.Vl_Total == Currency())
        vo.Vl_Total = vo.Vl_Preco * vo.Qt_LitrosAutomacao;
    const QDateTime agora = Relogio::atual().agoraEmSegundos();
    if (vo.Dt_Termino > agora)
        vo.Dt_Termino = agora;
    if (vo.Dt_Termino <= ultimoTermino)
        vo.Dt_Termino = ultimoTermino.addSecs(1);
    vo.Cd_PessoaUsuaria = empresa();
    vo.Tp_OrigemRegistro = Tp_OrigemRegistroPerdido;
    vo.No_Contador = static_cast<int16_t>(contador);
    vo.Ic_Baixado = false;
    vo.Ic_Afericao = false;
    vo.setFl_TipoPedidoFeitoAutomacao(Fl_FoiPedidoOProximo);
    if (!Data::ehZero(ultimoTermino) || ultimoEncerrante != 0)
        vo.setNo_EncerranteFechamento(ultimoEncerrante + vo.Qt_Litros());
    perdido.Incluir();
    PontoDeParada::aqui("CicloAutomacao.gravarPerdido");
    bomba.ObVO().No_UltEncerrante = vo.No_EncerranteFechamento();
    bomba.GravarUltEncerrante();
    const uint8_t Cd_Bomba = bomba.ObVO().Cd_Bomba;
    m_painel.mostrarAbastecimento(mostrado(vo, Cd_Bomba));
    return Cd_Bomba;
}

// The record the box hands again when its pointer did not move after the
// commit: read as the next one, the stored counter's, and the nozzle's last
// closing totaliser.
bool CicloAutomacao::jaGravado(const VOAbastecimento& registro, double ultimoEncerrante) const
{
    return registro.Fl_TipoPedidoFeitoAutomacao() == Fl_FoiPedidoOProximo
           && registro.No_Contador == configuracao().ObVO().No_ContadorAutomacaoBombas
           && std::abs(registro.No_EncerranteFechamento() - ultimoEncerrante) < 0.005;
}

// The record's nozzle. The CBC04 driver has just read its row to fill the
// record, within this same arrival and before any of its writes: that object
// serves rather than a second read of the row a moment later. A record whose
// nozzle the driver did not find is looked up here and fails as it must.
BOBomba& CicloAutomacao::bicoDaChegada(const VOAbastecimento& registro)
{
    BOBomba* lido = automacao().bicoDoRegistro();
    if (lido && lido->ObVO().De_EnderecoLogicoBico() == registro.De_EnderecoLogicoBico)
        return *lido;
    recarregarBomba([&](VOBomba& b) { b.setDe_EnderecoLogicoBico(registro.De_EnderecoLogicoBico); });
    return *m_bomba;
}

std::unique_ptr<BOAbastecimento> CicloAutomacao::abastecimentoDaDiferenca(BOBomba& bico, double diferenca,
                                                                           const QDateTime& ultimoTermino,
                                                                           double ultimoEncerrante)
{
    const VOBomba& bomba = bico.ObVO();
    const Currency preco = bico.precoVendaAtual();
    const Currency total = preco * diferenca;
    if (preco == Currency())
        throw Erro::doRuntime(ErroNumero::DivisaoPorZero);
    const double litros = total.paraDouble() / preco.paraDouble();
    auto gerado = std::make_unique<BOAbastecimento>();
    gerado->setObBOSistema(&m_sistema);
    VOAbastecimento& vo = gerado->ObVO();
    vo.Cd_PessoaUsuaria = empresa();
    vo.Tp_OrigemRegistro = Tp_OrigemRegistroGerado;
    vo.No_Contador = 0;
    vo.Dt_Termino = ultimoTermino.addSecs(1);
    vo.Qt_TempoSegundos = 0;
    vo.Vl_Preco = preco;
    vo.Vl_Total = total;
    vo.Qt_LitrosAutomacao = litros;
    vo.De_EnderecoLogicoBico = bomba.De_EnderecoLogicoBico();
    vo.setNo_EncerranteFechamento(litros + ultimoEncerrante);
    vo.Cd_Caixa = bomba.Cd_Caixa;
    vo.Cd_Veiculo.clear();
    vo.Cd_Cmc7.clear();
    vo.No_TipoPagamento = PagamentoDinheiro;
    vo.No_TipoVencimento = VencimentoAVista;
    vo.Ic_BaixaAutomatica = false;
    vo.Ic_Baixado = false;
    vo.Ic_Afericao = false;
    vo.setFl_TipoPedidoFeitoAutomacao(Fl_FoiPedidoOProximo);
    vo.Tx_DescontoAbastecimento = Currency();
    vo.No_Hodometro = 0;
    return gerado;
}

// The generated dispensing of a gap before the record, when the settings
// ask for one. A nozzle never read before has none: its first reading is
// where its totaliser starts. After a lost dispensing of the nozzle the gap
// is that dispensing's, never a second sellable row; a gap after a record
// given up without a nozzle is taken as that one, whatever the settings.
std::unique_ptr<BOAbastecimento> CicloAutomacao::lacunaAntes(BOBomba& bomba, const VOAbastecimento& registro,
                                                              double diferenca, const QDateTime& ultimoTermino,
                                                              double ultimoEncerrante, QString& aviso)
{
    if (Data::ehZero(ultimoTermino) && bomba.ObVO().No_UltEncerrante == 0) {
        aviso = QStringLiteral("Bico %1 sem leitura anterior: encerrante %2 tomado como base")
                    .arg(bomba.ObVO().Cd_Bomba)
                    .arg(FormatoBR::numero(registro.No_EncerranteFechamento() - registro.Qt_Litros(),
                                           QStringLiteral("0.00")));
        return nullptr;
    }
    db::Recordset perdido = bomba.Rs_UltimoAbastecimentoPerdido();
    if (!perdido.Eof()) {
        acertarPerdido(bomba, perdido, registro, aviso);
        return nullptr;
    }
    if (diferenca <= 0.5)
        return nullptr;
    if (m_perdidosSemBico > 0) {
        --m_perdidosSemBico;
        auto lacuna = abastecimentoDaDiferenca(bomba, diferenca, ultimoTermino, ultimoEncerrante);
        lacuna->ObVO().Tp_OrigemRegistro = Tp_OrigemRegistroPerdido;
        aviso = QStringLiteral("Abastecimento perdido lançado pela diferença de encerrante do bico %1: %2 litros, "
                               "pendente no caixa")
                    .arg(QString::number(bomba.ObVO().Cd_Bomba),
                         FormatoBR::numero(lacuna->ObVO().Qt_Litros(), QStringLiteral("#,##0.000")));
        return lacuna;
    }
    if (!configuracao().ObVO().Ic_GerarAbastecimentoDasDiferencasDeEncerrante)
        return nullptr;
    return abastecimentoDaDiferenca(bomba, diferenca, ultimoTermino, ultimoEncerrante);
}

// The lost dispensing still pending takes the litres the totaliser measured
// between its opening and the record's (its amount at its price); one
// already sold keeps what was sold, and the gap is told for the manager to
// look at.
void CicloAutomacao::acertarPerdido(BOBomba& bomba, db::Recordset& perdido, const VOAbastecimento& registro,
                                    QString& aviso)
{
    const double litrosLidos = perdido.valor(QStringLiteral("Qt_Litros")).paraDouble();
    const double abertura =
        std::round((perdido.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble() - litrosLidos) * 100) / 100;
    const double aberturaDoRegistro =
        registro.No_EncerranteFechamento()
        - (registro.Qt_LitrosAutomacao > 0 ? registro.Qt_LitrosAutomacao : registro.Qt_Litros());
    const double litros = aberturaDoRegistro - abertura;
    if (std::abs(litros - litrosLidos) <= 0.005)
        return;
    const int32_t codigo = perdido.valor(QStringLiteral("Cd_Abastecimento")).paraLong();
    const Currency preco = perdido.valor(QStringLiteral("Vl_Preco")).paraCurrency();
    const Currency total = Currency::deDouble(preco.paraDouble() * litros, 2);
    const QString bico = QString::number(bomba.ObVO().Cd_Bomba);
    if (litros > 0 && preco > Currency()
        && bomba.AcertarAbastecimentoPerdido(codigo, total.paraDouble() / preco.paraDouble(), litros, total,
                                             aberturaDoRegistro)) {
        aviso = QStringLiteral("Abastecimento perdido %1 do bico %2 acertado pelo encerrante: %3 litros, R$ %4")
                    .arg(QString::number(codigo), bico, FormatoBR::numero(litros, QStringLiteral("#,##0.000")),
                         FormatoBR::numero(total, QStringLiteral("#,##0.00")));
        return;
    }
    aviso = QStringLiteral("Diferença de %1 litros no encerrante do bico %2 depois do abastecimento perdido %3, "
                           "já vendido: confira-o")
                .arg(FormatoBR::numero(litros - litrosLidos, QStringLiteral("#,##0.000")), bico,
                     QString::number(codigo));
}

void CicloAutomacao::mObBOAutomacaoCBC04_ChegouAbastecimento(BOAbastecimento& ObAbastecimento)
{
    const char* rotina = "mObBOAutomacaoCBC04_ChegouAbastecimento";
    gravandoChegada(rotina, [&](std::optional<TransacaoAberta>& transacao, bool& emTransacao, QString& aviso) {
        VOAbastecimento& registro = ObAbastecimento.ObVO();
        if (ilegivel(registro, seguinte(configuracao().ObVO().No_ContadorAutomacaoBombas), transacao, emTransacao,
                     rotina))
            return;
        BOBomba& bomba = bicoDaChegada(registro);
        QDateTime ultimoTermino = bomba.DataUltimoAbastecimento();
        const double ultimoEncerrante = bomba.UltimoEncerranteEletronico();
        const uint8_t Cd_Bomba = bomba.ObVO().Cd_Bomba;
        mostrarLeitura(CaixaDeLeitura::No_ProximoContadorAutomacao, QString::number(registro.No_Contador));
        mostrarLeitura(CaixaDeLeitura::No_ProximoContador,
                       QString::number(configuracao().ObVO().No_ContadorAutomacaoBombas));
        if (pulouRegistros(registro)) {
            LerAbastecimentoPerdidos();
            return;
        }
        const double diferenca = registro.No_EncerranteFechamento() - (registro.Qt_Litros() + ultimoEncerrante);
        const bool repetido = jaGravado(registro, ultimoEncerrante)
                              || (diferenca < -1
                                  && std::abs(registro.No_EncerranteFechamento() - ultimoEncerrante) < 1);
        if (!repetido) {
            transacao.emplace(m_sistema.ObVO(), rotulo(rotina));
            emTransacao = true;
            const std::unique_ptr<BOAbastecimento> gerado =
                lacunaAntes(bomba, registro, diferenca, ultimoTermino, ultimoEncerrante, aviso);
            if (gerado)
                ultimoTermino = gerado->ObVO().Dt_Termino;
            if (ultimoTermino >= registro.Dt_Termino)
                registro.Dt_Termino = ultimoTermino.addSecs(1);
            if (gerado)
                gerado->Incluir();
            registro.Cd_PessoaUsuaria = empresa();
            if (registro.Qt_Litros() != 0 || registro.No_EncerranteFechamento() != 0) {
                ObAbastecimento.Incluir();
                bomba.ObVO().No_UltEncerrante = registro.No_EncerranteFechamento();
                bomba.GravarUltEncerrante();
                m_painel.mostrarAbastecimento(mostrado(registro, Cd_Bomba));
            }
        }
        concluirLeitura(registro, transacao, emTransacao);
    });
}

// The stored counter follows the record and the work is committed before the
// box is told to move on: a failure in between leaves the record at the box,
// which hands it again and finds it already recorded.
void CicloAutomacao::concluirLeitura(const VOAbastecimento& registro, std::optional<TransacaoAberta>& transacao,
                                     bool& emTransacao)
{
    guardarContador(registro.No_Contador);
    if (transacao) {
        transacao->gravar();
        transacao.reset();
        emTransacao = false;
    }
    if (registro.Fl_TipoPedidoFeitoAutomacao() == Fl_FoiPedidoOProximo)
        automacao().IncrementarPonteiroAbastecimento();
    mostrarLeitura(CaixaDeLeitura::Qt_TentativaLeituraEspecifico, QStringLiteral("1"));
    mostrarLeitura(CaixaDeLeitura::Qt_TentativaLeituraProximo, QStringLiteral("1"));
}

void CicloAutomacao::mObBOAutomacaoIMS02_ChegouAbastecimento(BOAbastecimento& ObAbastecimento)
{
    const char* rotina = "mObBOAutomacaoIMS02_ChegouAbastecimento";
    gravandoChegada(rotina, [&](std::optional<TransacaoAberta>& transacao, bool& emTransacao, QString&) {
        VOAbastecimento& registro = ObAbastecimento.ObVO();
        if (ilegivel(registro, 0, transacao, emTransacao, rotina))
            return;
        recarregarBomba([&](VOBomba& b) { b.setDe_EnderecoLogicoBico(registro.De_EnderecoLogicoBico); });
        const uint8_t Cd_Bomba = m_bomba->ObVO().Cd_Bomba;
        if (Cd_Bomba > ultimoBicoIMS02)
            throw Erro::doRuntime(ErroNumero::IndiceForaDoIntervalo);
        QDateTime& ultimoTermino = m_ultimoTerminoIMS02[Cd_Bomba];
        if (Data::ehZero(ultimoTermino))
            ultimoTermino = m_bomba->DataUltimoAbastecimento();
        if (ultimoTermino >= registro.Dt_Termino)
            registro.Dt_Termino = ultimoTermino.addSecs(1);
        transacao.emplace(m_sistema.ObVO(), rotulo(rotina));
        emTransacao = true;
        registro.Cd_PessoaUsuaria = empresa();
        // Every record a row of its own: one with the closing totaliser of
        // the one before (0 litres) must not take that sale's place.
        ObAbastecimento.Incluir();
        m_bomba->ObVO().No_UltEncerrante = registro.No_EncerranteFechamento();
        m_bomba->ObVO().No_UltEncerranteAutomacao = registro.No_EncerranteFechamento();
        m_bomba->Salvar(false);
        ultimoTermino = registro.Dt_Termino;
        m_painel.mostrarAbastecimento(mostrado(registro, Cd_Bomba));
        concluirLeitura(registro, transacao, emTransacao);
    });
}

// ---- the pumps' requests ----

db::Recordset CicloAutomacao::bombasDaEmpresa()
{
    return m_sistema.ObBOEmpresaUsuaria().rsBombas();
}

void CicloAutomacao::FazerTarefas()
{
    repassando("FazerTarefas", [&] {
        Colchete colchete(m_sistema, rotulo("FazerTarefas"));
        db::Recordset rs = bombasDaEmpresa();
        const bool comPreset = configuracao().ObVO().No_CompativelPreset != Nao;
        VOBomba& bomba = m_bomba->ObVO();
        for (; !rs.Eof(); rs.MoveNext()) {
            const uint8_t Cd_Bomba = rs.valor(QStringLiteral("Cd_Bomba")).paraByte();
            const auto recarregar = [&] { recarregarBomba([&](VOBomba& b) { b.Cd_Bomba = Cd_Bomba; }); };
            if (pedido(rs, "Fl_AlterarPrecoAutomacao")) {
                recarregar();
                const Currency enviado = m_bomba->precoVendaAtual();
                if (automacao().AlterarPrecoBomba(bomba.De_EnderecoLogicoBico(), enviado))
                    precoEnviado(Cd_Bomba, enviado);
            }
            if (pedido(rs, "Fl_AutorizarAbastecimento")) {
                recarregar();
                const Variant valor = rs.valor(QStringLiteral("Vl_Abastecimento"));
                const bool semValor = !comPreset || valor.ehNull() || valor.paraCurrency() == Currency();
                const bool feito = semValor ? automacao().AutorizarBicoAbastecer(bomba.De_EnderecoLogicoBico())
                                            : automacao().AutorizarBicoAbastecerComValor(bomba.De_EnderecoLogicoBico(),
                                                                                         bomba.Vl_Abastecimento);
                if (feito) {
                    bomba.Fl_AutorizarAbastecimento = false;
                    m_bomba->Salvar(true);
                }
            }
            if (pedido(rs, "Fl_BloquearBico")) {
                recarregar();
                if (automacao().PararBico(bomba.De_EnderecoLogicoBico())) {
                    bomba.Fl_BloquearBico = false;
                    m_bomba->Salvar(true);
                }
            }
        }
        colchete.fechar();
    });
}

// A price saved since the read that was sent keeps the request. The nozzle's
// row is held before the price is read again, so a product saved meanwhile
// either shows its price here or sets the flag again after this commits.
void CicloAutomacao::precoEnviado(uint8_t Cd_Bomba, const Currency& enviado)
{
    TransacaoAberta transacao(m_sistema.ObVO(), rotulo("FazerTarefas"));
    recarregarBomba([&](VOBomba& b) {
        b.Cd_Bomba = Cd_Bomba;
        m_bomba->ColunasGravadas({QStringLiteral("Fl_AlterarPrecoAutomacao")});
    });
    if (m_bomba->precoVendaAtual() == enviado) {
        m_bomba->ObVO().Fl_AlterarPrecoAutomacao = false;
        m_bomba->Alterar(false, false);
    }
    transacao.gravar();
}

void CicloAutomacao::ControleDeResponsabilidade()
{
    repassando("ControleDeResponsabilidade", [&] {
        const QString nome = rotulo("ControleDeResponsabilidade");
        Colchete colchete(m_sistema, nome);
        db::Recordset rs = bombasDaEmpresa();
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString endereco = rs.valor(QStringLiteral("De_EnderecoLogicoBico")).paraString();
            const int32_t tipo = numeroOuZero(rs, "No_TipoControleResponsabilidade");
            if (tipo == ACadaAbastecimento) {
                automacao().BloquearBico(endereco);
                // Each nozzle's bracket closes the connection; the loop goes
                // on over the detached rows.
                Colchete daBomba(m_sistema, nome);
                const uint8_t Cd_Bomba = rs.valor(QStringLiteral("Cd_Bomba")).paraByte();
                recarregarBomba([&](VOBomba& b) { b.Cd_Bomba = Cd_Bomba; });
                m_bomba->ObVO().Fl_AutorizarAbastecimento = false;
                m_bomba->Salvar(true);
                daBomba.fechar();
            } else if (tipo == NaTrocaDeTurno) {
                automacao().LiberarBicoAbastecer(endereco);
            }
        }
        colchete.fechar();
    });
}
