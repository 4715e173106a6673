/*
 * Leads a micro-terminal through a nozzle release in steps numbered 1 to 28. A step either shows a
 * prompt and waits for the host's next call, or takes the entry and runs on into the next step.
 * Screen, entry and current step are kept per terminal in m_estados, while the answers gather in
 * the records of m_usuario, m_caixa, m_bomba and m_cheque. Step 26 puts them to the rules in
 * m_regras, step 27 records the release and step 28 returns to the main action. setObBOSistema
 * must come first, as it creates the working objects.
 */
#include "BPMTLiberarBico.h"

#include "BOBomba.h"
#include "BOCaixa.h"
#include "BOConsultaCheque.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BPLiberarBico.h"
#include "CapturaErro.h"
#include "ConexaoAberta.h"
#include "Data.h"
#include "Erro.h"
#include "ErrosOlvesk.h"
#include "ObjetoRelacionado.h"
#include "Relogio.h"
#include "TecladoDoMicroTerminal.h"
#include "VOMTLiberarBico.h"
#include "VOSistema.h"

namespace {

const char* const classe = "BPMTLiberarBico";
const QString rotulo = QStringLiteral("BPMTLiberarBico.ProcessarAndamento");
const QString telaDeErro = QStringLiteral("Erro (Tecle enter)");
// Counts repeats, not runs: a step can run four times, once plus three retries.
constexpr int maxRetentativas = 3;

using T = TecladoDoMicroTerminal;

}  // namespace

BPMTLiberarBico::BPMTLiberarBico() = default;
BPMTLiberarBico::~BPMTLiberarBico() = default;

// Creates what is missing and hands the system object to old and new objects alike. m_regras holds
// a shift and a cheque record of its own, separate from m_caixa and m_cheque here, so the dialog's
// cheque data reaches the rules only as arguments.
void BPMTLiberarBico::setObBOSistema(BOSistema* sistema)
{
    m_sistema = sistema;
    if (!m_usuario)
        m_usuario = std::make_unique<BOUsuario>();
    m_usuario->setObBOSistema(sistema);
    if (!m_bomba)
        m_bomba = std::make_unique<BOBomba>();
    m_bomba->setObBOSistema(sistema);
    if (!m_caixa)
        m_caixa = std::make_unique<BOCaixa>();
    m_caixa->setObBOSistema(sistema);
    if (!m_cheque)
        m_cheque = std::make_unique<BOConsultaCheque>();
    m_cheque->setObBOSistema(sistema);
    if (!m_regras)
        m_regras = std::make_unique<BPLiberarBico>();
    m_regras->setObBOSistema(sistema);
}

BOSistema& BPMTLiberarBico::sistema() const
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido, QStringLiteral("Variável de objeto ou variável do bloco With não definida"));
    return *m_sistema;
}

int32_t BPMTLiberarBico::empresa() const
{
    return empresaUsuaria(m_sistema);
}

// The terminal number is the index itself, without the subtraction the controller makes for its
// dialogs. The state is created on first use and then kept, so references to it stay valid across
// nested steps.
VOMTLiberarBico& BPMTLiberarBico::estado(int16_t No_MT)
{
    if (No_MT < 0 || static_cast<size_t>(No_MT) >= m_estados.size())
        throw Erro::doRuntime(ErroNumero::IndiceForaDoIntervalo);
    std::unique_ptr<VOMTLiberarBico>& vo = m_estados[static_cast<size_t>(No_MT)];
    if (!vo)
        vo = std::make_unique<VOMTLiberarBico>();
    return *vo;
}

// A call either updates the entry or runs the step. The arguments are not written back: the new
// step, entry and screen reach the host through AtualizarCih.
bool BPMTLiberarBico::Execute(int16_t& No_MT, ActionGMT& No_Action, int16_t& No_Andamento, QString& Tx_Buffer,
                              QString&, QString&)
{
    return protegerMembro(errosOlvesk(), classe, "Execute", [&] {
        if (T::DeveProcessarAtualizacaoBuffer(Tx_Buffer))
            ProcessarAtualizacaoBuffer(No_MT, Tx_Buffer);
        else
            ProcessarAndamento(No_MT, No_Action, No_Andamento);
        // The controller has just handed the terminal over: the dialog begins.
        if (Tx_Buffer.isEmpty() && No_Andamento == 1)
            ProcessarAndamento(No_MT, No_Action, No_Andamento);
        return true;
    });
}

// Sends copies, because the signal takes non-const references and a receiver writing to them would
// otherwise change the stored state.
void BPMTLiberarBico::notificar(int16_t No_MT)
{
    const VOMTLiberarBico& vo = estado(No_MT);
    ActionGMT acao = vo.No_Action;
    int16_t passo = vo.No_Andamento;
    QString buffer = vo.Tx_Buffer, linha1 = vo.Tx_Linha1, linha2 = vo.Tx_Linha2;
    emit AtualizarCih(No_MT, acao, passo, buffer, linha1, linha2);
}

void BPMTLiberarBico::mostrar(int16_t No_MT, const QString& Tx_Linha1, const QString& Tx_Linha2)
{
    VOMTLiberarBico& vo = estado(No_MT);
    vo.Tx_Linha1 = Tx_Linha1;
    vo.Tx_Linha2 = Tx_Linha2;
    notificar(No_MT);
}

bool BPMTLiberarBico::ProcessarAtualizacaoBuffer(int16_t No_MT, const QString& Tx_Buffer)
{
    return protegerMembro(errosOlvesk(), classe, "ProcessarAtualizacaoBuffer", [&] {
        VOMTLiberarBico& vo = estado(No_MT);
        // An entry that equals the stored one raises no event.
        if (Tx_Buffer == vo.Tx_Buffer)
            return true;
        if (!T::BufferTemBackSpace(Tx_Buffer)) {
            vo.Tx_Buffer = Tx_Buffer;
        } else if (Tx_Buffer.size() > 1) {
            // Drops the backspace and the character before it: 12 followed by a backspace is three
            // characters long and leaves 1.
            vo.Tx_Buffer = Tx_Buffer.chopped(2);
        } else {
            // Backspace on an empty entry gives up the dialog; the mask stays.
            vo.No_Andamento = 0;
            vo.No_Action = ActionMain;
            vo.Tx_Buffer.clear();
            mostrar(No_MT, {});
        }
        // Worked out after the entry has changed, since the second line is built from the entry,
        // the prompt and the mask.
        vo.Tx_Linha2 = T::linha2(vo.Tx_Buffer, vo.Tx_Linha1, vo.Ds_Formato);
        notificar(No_MT);
        Relogio::atual().cederInterface();
        return true;
    });
}

// A failure leaves the terminal on the error screen, then goes on to the
// caller; each enclosing run of a chain shows it again.
bool BPMTLiberarBico::ProcessarAndamento(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento)
{
    const auto telaDeFalha = [&] {
        VOMTLiberarBico& vo = estado(No_MT);
        // Step 28 ends the dialog, so the next enter on the error screen leads back to the main
        // action.
        vo.No_Andamento = 28;
        vo.Tx_Buffer.clear();
        mostrar(No_MT, telaDeErro, errosOlvesk().salvo().descricao());
    };
    return protegerMembro(errosOlvesk(), classe, "ProcessarAndamento", [&] {
        bool abriu = false;
        // Only an invalid connection is retried, after opening a new one. The step then starts
        // over with the same step number, so a step must bear being run again from its first line.
        for (int retentativas = 0;; ++retentativas) {
            try {
                const bool resultado = andamento(No_MT, No_Action, No_Andamento);
                // abriu tells that a retry opened a connection; a run that needed no retry closes
                // none here.
                if (abriu)
                    sistema().FecharConexao(rotulo);
                return resultado;
            } catch (const Erro& e) {
                if (e.numero() != ErroNumero::ConexaoInvalida || retentativas >= maxRetentativas)
                    throw;
                sistema().AbrirConexao(rotulo);
                abriu = true;
            }
        }
    }, telaDeFalha);
}

bool BPMTLiberarBico::andamento(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento)
{
    // Both flags are taken from the nozzle record before the step runs, so what a step stores
    // counts from the next one on: the CMC7 line stored by step 9 sets m_temCmc7 for step 10.
    m_temCmc7 = !m_bomba->ObVO().Cd_Cmc7.isEmpty();
    m_temPagamento = m_bomba->ObVO().No_TipoPagamento != PagamentoIndefinido;
    if (No_Andamento >= 1 && No_Andamento <= 5)
        return identificar(No_MT, No_Action, No_Andamento);
    if (No_Andamento >= 6 && No_Andamento <= 7)
        return pagamento(No_MT, No_Action, No_Andamento);
    if (No_Andamento >= 8 && No_Andamento <= 13)
        return cheque(No_MT, No_Action, No_Andamento);
    if (No_Andamento >= 14 && No_Andamento <= 25)
        return abastecimento(No_MT, No_Action, No_Andamento);
    if (No_Andamento >= 26 && No_Andamento <= 28)
        return liberar(No_MT, No_Action, No_Andamento);
    // Step 0, where a closed dialog rests, and numbers above 28 do nothing.
    return true;
}

// Advances the stored step to the one that will take the answer, then waits. It counts from the
// state and not from an argument, so the stored step must be that of the running prompt; seguir
// and step 1 see to that.
bool BPMTLiberarBico::perguntar(int16_t No_MT, const QString& Tx_Linha1, const QString& Ds_Formato)
{
    VOMTLiberarBico& vo = estado(No_MT);
    ++vo.No_Andamento;
    vo.Tx_Buffer.clear();
    vo.Ds_Formato = Ds_Formato;
    mostrar(No_MT, Tx_Linha1);
    return true;
}

// Skipping a question still runs the step that stores its answer, so the entry is cleared first.
// In a cash sale step 14 is skipped and step 15 stores an empty plate instead of the previous
// answer.
bool BPMTLiberarBico::perguntarSe(bool condicao, int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento,
                                  const QString& Tx_Linha1, const QString& Ds_Formato)
{
    if (condicao)
        return perguntar(No_MT, Tx_Linha1, Ds_Formato);
    estado(No_MT).Tx_Buffer.clear();
    return seguir(No_MT, No_Action, No_Andamento);
}

// Runs the next step nested inside the present one, within the same host call. After the employee
// code, step 2 sets the stored step to 3 and runs it; step 3 prompts for the password, moves the
// stored step to 4 and waits.
bool BPMTLiberarBico::seguir(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento)
{
    VOMTLiberarBico& vo = estado(No_MT);
    vo.No_Action = No_Action;
    vo.No_Andamento = static_cast<int16_t>(No_Andamento + 1);
    return ProcessarAndamento(No_MT, vo.No_Action, vo.No_Andamento);
}

// Shows the reason and parks the terminal on step 28, so the next enter closes the dialog. It
// returns true, as a refusal is not a failure.
bool BPMTLiberarBico::recusar(int16_t No_MT, const QString& Tx_Linha1, const QString& Tx_Linha2)
{
    VOMTLiberarBico& vo = estado(No_MT);
    vo.Tx_Buffer.clear();
    vo.No_Andamento = 28;
    mostrar(No_MT, Tx_Linha1, Tx_Linha2);
    return true;
}

// Step 0 with the main action makes the terminal's next event start a new release in the
// controller.
bool BPMTLiberarBico::encerrar(int16_t No_MT)
{
    VOMTLiberarBico& vo = estado(No_MT);
    vo.No_Andamento = 0;
    vo.No_Action = ActionMain;
    vo.Tx_Buffer.clear();
    mostrar(No_MT, {});
    return true;
}

bool BPMTLiberarBico::identificar(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento)
{
    VOMTLiberarBico& vo = estado(No_MT);
    VOUsuario& usuario = m_usuario->ObVO();
    switch (No_Andamento) {
    case 1:
        // The records outlive a release, so they are reset before the first question. Otherwise a
        // CMC7 line or payment type of the previous sale would still steer the questions.
        usuario.Default();
        m_caixa->ObVO().Default();
        m_bomba->ObVO().Default();
        m_cheque->ObVO().Default();
        // The state may still hold the step where the last dialog ended, and perguntar counts from
        // it, so action and step are taken from the call.
        vo.No_Action = No_Action;
        vo.No_Andamento = No_Andamento;
        return perguntar(No_MT, QStringLiteral("Codigo do funcionario"));
    case 2:
        mostrar(No_MT, QStringLiteral("Processando..."));
        usuario.Cd_PessoaUsuaria = empresa();
        usuario.setCd_Funcionario(T::inteiro(vo.Tx_Buffer));
        return seguir(No_MT, No_Action, No_Andamento);
    case 3:
        return perguntar(No_MT, QStringLiteral("Senha"));
    case 4: {
        mostrar(No_MT, QStringLiteral("Verificando senha..."));
        usuario.Cd_PessoaUsuaria = empresa();
        // Kept in the user record beyond this check, since step 26 passes the password on to the
        // rules.
        usuario.setDs_Senha(vo.Tx_Buffer);
        ConexaoAberta conexao(sistema().ObVO(), rotulo);
        m_usuario->SenhaConfere();
        conexao.fechar();
        return seguir(No_MT, No_Action, No_Andamento);
    }
    default: {
        mostrar(No_MT, QStringLiteral("Consultando caixa..."));
        VOCaixa& caixa = m_caixa->ObVO();
        caixa.Cd_PessoaUsuaria = empresa();
        // The shift found for this attendant stays in m_caixa; step 27 records the release under
        // its number.
        caixa.setCd_Funcionario(usuario.Cd_Funcionario());
        ConexaoAberta conexao(sistema().ObVO(), rotulo);
        m_caixa->ConsultarUltimoCaixa();
        conexao.fechar();
        if (!caixaRecente())
            return recusar(No_MT, telaDeErro, QStringLiteral("Nao e permitido abrir um caixa antigo."));
        return seguir(No_MT, No_Action, No_Andamento);
    }
    }
}

// Counts calendar days, not hours. A shift opened on the 10th at 22:00 is accepted on the 11th
// until 06:59, one day against one allowed; from 07:00 none is allowed and it is refused. QDate
// gives zero days for an invalid date, which therefore passes.
bool BPMTLiberarBico::caixaRecente() const
{
    // Read once, so that date and time belong to the same moment even around midnight.
    const QDateTime agora = Relogio::atual().agora();
    const qint64 dias = m_caixa->ObVO().Dt_Abertura.date().daysTo(agora.date());
    const qint64 aceitos = agora.time() < QTime(7, 0) ? 1 : 0;
    return dias <= aceitos;
}

bool BPMTLiberarBico::pagamento(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento)
{
    if (No_Andamento == 6)
        return perguntar(No_MT, QStringLiteral("Pgto(1-Credito,2-CH,3-Dinheiro,4-Cartao)"));
    VOBomba& bomba = m_bomba->ObVO();
    bomba.Cd_PessoaUsuaria = empresa();
    const QString& entrada = estado(No_MT).Tx_Buffer;
    // Nothing keyed: the prompt stays as it is.
    if (entrada.isEmpty()) {
        bomba.No_TipoPagamento = PagamentoIndefinido;
        return true;
    }
    // The keyed number is cast as it is, so the numbers in the prompt and the enumeration's values
    // must stay in step. A number without a payment type is not stopped here; the rules answer
    // false to it at step 26.
    bomba.No_TipoPagamento = static_cast<TipoPagamentoEnum>(T::inteiro(entrada));
    // A cheque gets its term at step 13, from prazoDoCheque; without a CMC7 line it keeps the one
    // from Default().
    if (bomba.No_TipoPagamento == PagamentoCredito || bomba.No_TipoPagamento == PagamentoCartao)
        bomba.No_TipoVencimento = VencimentoAPrazo;
    else if (bomba.No_TipoPagamento == PagamentoDinheiro)
        bomba.No_TipoVencimento = VencimentoAVista;
    return seguir(No_MT, No_Action, No_Andamento);
}

// Even steps ask and odd steps store. For other payment types the questions are skipped, so steps
// 8 to 13 pass in one chain without waiting.
bool BPMTLiberarBico::cheque(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento)
{
    VOBomba& bomba = m_bomba->ObVO();
    VOConsultaCheque& cheque = m_cheque->ObVO();
    // A reference into the terminal's state, to be read before perguntarSe or seguir is called,
    // since both can change the entry.
    const QString& entrada = estado(No_MT).Tx_Buffer;
    const bool ehCheque = bomba.No_TipoPagamento == PagamentoCheque;
    const bool comLinha = ehCheque && m_temCmc7;
    switch (No_Andamento) {
    case 8:
        return perguntarSe(ehCheque, No_MT, No_Action, No_Andamento, QStringLiteral("CMC7 (I-INCIA LEITURA)"),
                           QStringLiteral("!@@@@@@@@-@@@@@@@@@@-@@@@@@@@@@@@."));
    case 9:
        bomba.Cd_PessoaUsuaria = empresa();
        // Stored for every payment type; where step 8 asked nothing the entry is empty, which also
        // keeps m_temCmc7 false.
        bomba.Cd_Cmc7 = entrada;
        if (ehCheque && !entrada.isEmpty())
            cheque.setCd_Cmc7(entrada);
        return seguir(No_MT, No_Action, No_Andamento);
    case 10:
        return perguntarSe(comLinha, No_MT, No_Action, No_Andamento, QStringLiteral("CPF/CNPJ"));
    case 11:
        if (comLinha)
            cheque.setCd_CgcCpf0(entrada);
        return seguir(No_MT, No_Action, No_Andamento);
    case 12:
        return perguntarSe(comLinha, No_MT, No_Action, No_Andamento,
                           QStringLiteral("Data deposito Cheque (vazio = hoje)"), QStringLiteral("!@@/@@/@@@@."));
    default:
        if (comLinha)
            prazoDoCheque(entrada);
        return seguir(No_MT, No_Action, No_Andamento);
    }
}

// Today when nothing was keyed, cashed at sight; a date keyed, even today's,
// makes it a dated cheque.
void BPMTLiberarBico::prazoDoCheque(const QString& entrada)
{
    VOBomba& bomba = m_bomba->ObVO();
    VOConsultaCheque& cheque = m_cheque->ObVO();
    if (entrada.isEmpty()) {
        cheque.Dt_Vencimento = Data::civil(Relogio::atual().agora().date(), QTime(0, 0));
        bomba.No_TipoVencimento = VencimentoAVista;
        return;
    }
    // The date only goes into the record here; step 26 passes it on as the deposit date.
    cheque.Dt_Vencimento = T::data(entrada);
    bomba.No_TipoVencimento = VencimentoAPrazo;
}

// Carries on the pairs of asking and storing. Plate and odometer are asked for credit only; the
// nozzle is asked for every payment type.
bool BPMTLiberarBico::abastecimento(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento)
{
    VOBomba& bomba = m_bomba->ObVO();
    VOMTLiberarBico& vo = estado(No_MT);
    const TipoPagamentoEnum tipo = bomba.No_TipoPagamento;
    switch (No_Andamento) {
    case 14:
        return perguntarSe(tipo == PagamentoCredito, No_MT, No_Action, No_Andamento, QStringLiteral("Placa"));
    case 15:
        bomba.Cd_Veiculo = vo.Tx_Buffer;
        return seguir(No_MT, No_Action, No_Andamento);
    case 16:
        return perguntarSe(tipo == PagamentoCredito, No_MT, No_Action, No_Andamento, QStringLiteral("Hodometro"));
    case 17:
        bomba.No_Hodometro = T::inteiro(vo.Tx_Buffer);
        return seguir(No_MT, No_Action, No_Andamento);
    case 18:
        return perguntar(No_MT, QStringLiteral("Bico"));
    case 19:
        bomba.Cd_Bomba = T::byte(vo.Tx_Buffer);
        return seguir(No_MT, No_Action, No_Andamento);
    case 20:
        return perguntarSe(m_temPagamento, No_MT, No_Action, No_Andamento,
                           QStringLiteral("Valor abastecimento (vazio = sem valor)"), QStringLiteral("@@@,@@@.@@."));
    case 21:
        // An empty entry means no value and is passed on as Currency(); for a cheque with a CMC7
        // line the rules then consult 1 instead.
        bomba.Vl_Abastecimento = vo.Tx_Buffer.isEmpty() ? Currency() : T::quantia(vo.Tx_Buffer);
        return seguir(No_MT, No_Action, No_Andamento);
    case 22: {
        // Offered only for cash and only to an attendant whose user record permits it. Otherwise
        // step 23 finds an empty entry and stores Currency().
        const bool desconto = tipo == PagamentoDinheiro && m_temPagamento
                              && m_usuario->ObVO().Fl_DescontoAbastecimento == Fl_OpcaoPermitida;
        return perguntarSe(desconto, No_MT, No_Action, No_Andamento, QStringLiteral("Desconto (vazio = sem desconto)"),
                           QStringLiteral("@@.@@."));
    }
    case 23:
        bomba.Tx_DescontoAbastecimento = vo.Tx_Buffer.isEmpty() ? Currency() : T::quantia(vo.Tx_Buffer);
        return seguir(No_MT, No_Action, No_Andamento);
    case 24:
        // perguntarSe would not do for this question: it clears the entry when it skips, and step
        // 25 reads an empty entry as yes. Hence the N is put in place of an answer.
        if (tipo == PagamentoCredito || tipo == PagamentoDinheiro)
            return perguntar(No_MT, QStringLiteral("Baixa automatica (S/N) (vazio = S)"));
        // Card and cheque fuellings are never settled by themselves.
        vo.Tx_Buffer = QStringLiteral("N");
        return seguir(No_MT, No_Action, No_Andamento);
    default:
        // Only an exact upper-case N turns it off; an empty entry, S or other text turns it on.
        bomba.Ic_BaixaAutomatica = vo.Tx_Buffer != QLatin1String("N");
        return seguir(No_MT, No_Action, No_Andamento);
    }
}

// Checking and recording are two steps with the attendant's enter between them. Both take their
// data from the records filled by the earlier steps.
bool BPMTLiberarBico::liberar(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento)
{
    const VOBomba& bomba = m_bomba->ObVO();
    const VOUsuario& usuario = m_usuario->ObVO();
    QString resultado;
    switch (No_Andamento) {
    case 26: {
        mostrar(No_MT, QStringLiteral("Liberando..."));
        const VOConsultaCheque& cheque = m_cheque->ObVO();
        // The rules look up the attendant's shift again in their own record; the one loaded at
        // step 5 is used only for recording.
        if (!m_regras->BicoPodeSerLiberado(usuario.Cd_Funcionario(), usuario.Ds_Senha(), bomba.No_TipoPagamento,
                                           bomba.Cd_Veiculo, bomba.Cd_Cmc7, cheque.Cd_CgcCpf0(),
                                           cheque.Dt_Vencimento, bomba.Cd_Bomba, bomba.Ic_BaixaAutomatica,
                                           bomba.Vl_Abastecimento, bomba.No_Hodometro, resultado))
            return recusar(No_MT, QStringLiteral("NAO PERMITIDO"), resultado);
        VOMTLiberarBico& vo = estado(No_MT);
        vo.No_Action = No_Action;
        // Set by hand because perguntar shows no second line of the caller's choosing, and the
        // rules' text has to appear there. The terminal now waits on step 27.
        vo.No_Andamento = static_cast<int16_t>(No_Andamento + 1);
        mostrar(No_MT, QStringLiteral("PERMITIDO(Tecle enter para liberar bico)"), resultado);
        return true;
    }
    case 27:
        mostrar(No_MT, QStringLiteral("Gravando..."));
        // A nozzle that cannot be reserved comes back as an exception, which ProcessarAndamento
        // turns into the error screen.
        m_regras->GravarResponsabilidade(m_caixa->ObVO().Cd_Caixa, bomba.Cd_Bomba, usuario.Cd_Funcionario(),
                                         usuario.Ds_Senha(), bomba.Cd_Veiculo, bomba.Cd_Cmc7, bomba.No_TipoPagamento,
                                         bomba.No_TipoVencimento, bomba.Ic_BaixaAutomatica, bomba.Vl_Abastecimento,
                                         bomba.Tx_DescontoAbastecimento, bomba.No_Hodometro, resultado,
                                         HardwareTerminalWilbor);
        // Goes straight on to step 28, so a recorded release closes the dialog without another
        // key.
        return seguir(No_MT, No_Action, No_Andamento);
    default:
        return encerrar(No_MT);
    }
}
