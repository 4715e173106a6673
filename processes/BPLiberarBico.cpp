/*
 * Answers whether a nozzle may be released and, in a separate call, records that release. The
 * check loads the attendant's last cash shift into m_caixa, closes that connection and then
 * branches by payment type; the branches read the shift number from m_caixa, so they depend on
 * that load. The cheque branch also fills the record in m_cheque, reuses a favourable stored
 * verdict or asks for a new one, and saves the outcome. Recording uses the shift number it is
 * given and runs in one transaction. The system object must be set first, since setting it creates
 * m_caixa and m_cheque.
 */
#include "BPLiberarBico.h"

#include "BOBomba.h"
#include "BOCaixa.h"
#include "BOConsultaCheque.h"
#include "BOLogLiberacaoBico.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Erro.h"
#include "ErrosOlvesk.h"
#include "ObjetoRelacionado.h"
#include "Relogio.h"
#include "RetentativaDoCheque.h"
#include "TransacaoAberta.h"
#include "VOSistema.h"

namespace {

// Hex 800405F8 lies above the largest int32_t, so it goes through hr to become the signed number
// that Erro takes.
constexpr int32_t naoLiberavel = ErroNumero::hr(0x800405F8);

QString rotulo(const char* membro)
{
    return QStringLiteral("BPLiberarBico.") + QLatin1String(membro);
}

// Punctuation laid over the digits: after each position of `apos`, its mark.
QString pontuar(const QString& digitos, std::initializer_list<std::pair<int, QChar>> marcas)
{
    QString texto = digitos;
    // Counts the marks already inserted, since each one moves the digits after it by one place.
    // For 12345678901 with marks after 3, 6 and 9, the insertions fall at 3, 7 and 11 and give
    // 123.456.789-01. The marks must therefore be listed in ascending order of position.
    int deslocamento = 0;
    for (const auto& [apos, marca] : marcas)
        texto.insert(apos + deslocamento++, marca);
    return texto;
}

}  // namespace

BPLiberarBico::BPLiberarBico() = default;
BPLiberarBico::~BPLiberarBico() = default;

template <class F> auto BPLiberarBico::protegido(const char* membro, F&& corpo) -> decltype(corpo())
{
    return protegerMembroBP(m_sistema, "BPLiberarBico", membro, std::forward<F>(corpo));
}

// Turns a missing system object into an Erro instead of a null dereference. The members that open
// a connection go through here; the working objects are handed m_sistema itself, unchecked.
BOSistema& BPLiberarBico::sistema() const
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido, QStringLiteral("Variável de objeto ou variável do bloco With não definida"));
    return *m_sistema;
}

// The pointer is stored before Iniciar runs, because Iniciar passes on m_sistema and takes no
// argument.
void BPLiberarBico::setObBOSistema(BOSistema* sistema)
{
    m_sistema = sistema;
    Iniciar();
}

// May be called repeatedly: existing objects are kept and handed the current system object again.
// prepararCheque relies on this before each consultation.
void BPLiberarBico::Iniciar()
{
    if (!m_caixa)
        m_caixa = std::make_unique<BOCaixa>();
    if (!m_cheque)
        m_cheque = std::make_unique<BOConsultaCheque>();
    m_caixa->setObBOSistema(m_sistema);
    m_cheque->setObBOSistema(m_sistema);
}

bool BPLiberarBico::BicoPodeSerLiberado(int32_t Cd_Funcionario, const QString& Nm_Senha,
                                        TipoPagamentoEnum No_TipoPagamento, const QString& Cd_Veiculo,
                                        const QString& Cd_Cmc7, const QString& Cd_CpfCnpj,
                                        const QDateTime& Dt_Deposito, uint8_t Cd_Bomba, bool,
                                        const Currency& Vl_Abastecimento, int32_t No_Hodometro,
                                        QString& Ds_Resultado)
{
    return protegido("BicoPodeSerLiberado", [&] {
        // m_caixa is dereferenced at once, so setObBOSistema or Iniciar must have run before the
        // first check.
        VOCaixa& caixa = m_caixa->ObVO();
        // ConsultarUltimoCaixa takes no arguments, so company and attendant have to be in the
        // record before it is called.
        caixa.Cd_PessoaUsuaria = empresaUsuaria(m_sistema);
        caixa.setCd_Funcionario(Cd_Funcionario);
        ConexaoAberta conexao(sistema().ObVO(), rotulo("BicoPodeSerLiberado"));
        m_caixa->ConsultarUltimoCaixa();
        // Closed before the branch is chosen, so this connection is not held during a cheque
        // consultation; the cheque branch opens its own.
        conexao.fechar();
        switch (No_TipoPagamento) {
        case PagamentoCartao:
        case PagamentoDinheiro:
            return BicoPodeSerLiberadoDinheiroOuCartao(Cd_Funcionario, Nm_Senha, Cd_Veiculo, Cd_Bomba,
                                                       Vl_Abastecimento, No_Hodometro, Ds_Resultado);
        case PagamentoCredito:
            return BicoPodeSerLiberadoVendaCredito(Cd_Funcionario, Nm_Senha, Cd_Veiculo, Cd_Bomba, Vl_Abastecimento,
                                                   No_Hodometro, Ds_Resultado);
        case PagamentoCheque:
            return BicoPodeSerLiberadoVendaCheque(Cd_Funcionario, Nm_Senha, Cd_Veiculo, Cd_Cmc7, Cd_CpfCnpj,
                                                  Dt_Deposito, Cd_Bomba, Vl_Abastecimento, No_Hodometro,
                                                  Ds_Resultado);
        // An undefined or unknown payment type is refused, and Ds_Resultado keeps whatever the
        // caller passed in.
        default:
            return false;
        }
    });
}

// Relies on the shift BicoPodeSerLiberado has just loaded: Cd_Caixa is read from m_caixa, not
// queried again.
bool BPLiberarBico::BicoPodeSerLiberadoDinheiroOuCartao(int32_t Cd_Funcionario, const QString& Nm_Senha,
                                                        const QString& Cd_Veiculo, uint8_t Cd_Bomba,
                                                        const Currency& Vl_Abastecimento, int32_t No_Hodometro,
                                                        QString& Ds_Resultado)
{
    return protegido("BicoPodeSerLiberadoDinheiroOuCartao", [&] {
        BOBomba bomba;
        bomba.setObBOSistema(m_sistema);
        return bomba.AbastecimentoLiberadoDinheiroOuCartao(Cd_Bomba, Cd_Funcionario, Nm_Senha,
                                                           m_caixa->ObVO().Cd_Caixa, Cd_Veiculo, Vl_Abastecimento,
                                                           No_Hodometro, Ds_Resultado);
    });
}

// Takes the shift number from m_caixa as the cash and card path does, but asks BOBomba for the
// credit rule.
bool BPLiberarBico::BicoPodeSerLiberadoVendaCredito(int32_t Cd_Funcionario, const QString& Nm_Senha,
                                                    const QString& Cd_Veiculo, uint8_t Cd_Bomba,
                                                    const Currency& Vl_Abastecimento, int32_t No_Hodometro,
                                                    QString& Ds_Resultado)
{
    return protegido("BicoPodeSerLiberadoVendaCredito", [&] {
        BOBomba bomba;
        bomba.setObBOSistema(m_sistema);
        return bomba.AbastecimentoLiberadoVendaCredito(Cd_Bomba, Cd_Funcionario, Nm_Senha, m_caixa->ObVO().Cd_Caixa,
                                                       Cd_Veiculo, Vl_Abastecimento, No_Hodometro, Ds_Resultado);
    });
}

// Runs the cash rule first; without a CMC7 line its answer is the result. With a line, the stored
// consultation decides the path: none stored means a new consultation followed by Incluir, a
// favourable one is reused together with its text, and a refusal is consulted again and saved by
// Alterar, so a cheque refused earlier can pass later.
bool BPLiberarBico::BicoPodeSerLiberadoVendaCheque(int32_t Cd_Funcionario, const QString& Nm_Senha,
                                                   const QString& Cd_Veiculo, const QString& Cd_Cmc7,
                                                   const QString& Cd_CpfCnpj, const QDateTime& Dt_Deposito,
                                                   uint8_t Cd_Bomba, const Currency& Vl_Abastecimento,
                                                   int32_t No_Hodometro, QString& Ds_Resultado)
{
    return protegido("BicoPodeSerLiberadoVendaCheque", [&] {
        RetentativaDoCheque tentativa;
        const bool senhaConfere = tentativa.executar([&] {
            BOBomba bomba;
            bomba.setObBOSistema(m_sistema);
            return bomba.AbastecimentoLiberadoDinheiroOuCartao(Cd_Bomba, Cd_Funcionario, Nm_Senha,
                                                               m_caixa->ObVO().Cd_Caixa, Cd_Veiculo,
                                                               Vl_Abastecimento, No_Hodometro, Ds_Resultado);
        });
        // A cheque without its CMC7 line cannot be consulted.
        if (Cd_Cmc7.trimmed().isEmpty())
            return senhaConfere;
        tentativa.recomecar();
        prepararCheque(tentativa, Cd_Cmc7, Cd_CpfCnpj, Dt_Deposito, Vl_Abastecimento);
        const QString nome = rotulo("BicoPodeSerLiberadoVendaCheque");
        // The connection is opened and closed inside the retried step, so a repeated attempt works
        // on a connection of its own.
        const bool consultado = tentativa.executar([&] {
            ConexaoAberta conexao(sistema().ObVO(), nome);
            const bool existe = m_cheque->Existe();
            conexao.fechar();
            return existe;
        });
        if (!consultado) {
            // The consultation runs before this path opens its connection. The record is then
            // inserted whatever the verdict, so a refusal is stored as well as an approval.
            const bool liberado = consultar(tentativa, Ds_Resultado);
            ConexaoAberta conexao(sistema().ObVO(), nome);
            tentativa.executar([&] { m_cheque->Incluir(); });
            conexao.fechar();
            return liberado;
        }
        ConexaoAberta conexao(sistema().ObVO(), nome);
        // The written return type keeps this a reference to the record. A deduced one would be a
        // copy, to which the non-const reference could not bind.
        VOConsultaCheque& vo = tentativa.executar([&]() -> VOConsultaCheque& { return m_cheque->Consultar(false); });
        bool liberado = true;
        if (vo.Fl_ReceberCheque) {
            Ds_Resultado = vo.Nm_ResConsulta0();
        } else {
            // consultar puts the new verdict into the record held by m_cheque, which Alterar then
            // writes over the stored refusal, even when the answer is a refusal again.
            liberado = consultar(tentativa, Ds_Resultado);
            tentativa.executar([&] { m_cheque->Alterar(); });
        }
        conexao.fechar();
        return liberado;
    });
}

void BPLiberarBico::prepararCheque(RetentativaDoCheque& tentativa, const QString& Cd_Cmc7,
                                   const QString& Cd_CpfCnpj, const QDateTime& Dt_Deposito,
                                   const Currency& Vl_Abastecimento)
{
    // Makes sure m_cheque exists and has the current system object before its record is taken by
    // reference.
    tentativa.executar([&] { Iniciar(); });
    VOConsultaCheque& vo = m_cheque->ObVO();
    tentativa.executar([&] { vo.setCd_Cmc7(Cd_Cmc7); });
    // Any other length leaves the issuer of the earlier call.
    if (Cd_CpfCnpj.size() == 11) {
        vo.Cd_Tipo0 = Tp_PessoaFisica;
        tentativa.executar([&] { vo.setCd_CgcCpf0(pontuar(Cd_CpfCnpj, {{3, '.'}, {6, '.'}, {9, '-'}})); });
    } else if (Cd_CpfCnpj.size() == 14) {
        vo.Cd_Tipo0 = Tp_PessoaJuridica;
        // For 12345678000195 the marks land at 2, 6, 10 and 15 and give 12.345.678/0001-95.
        tentativa.executar(
            [&] { vo.setCd_CgcCpf0(pontuar(Cd_CpfCnpj, {{2, '.'}, {5, '.'}, {8, '/'}, {12, '-'}})); });
    }
    // A cheque is consulted for a positive amount: with no value given, Currency() is not greater
    // than itself and 1 is used, while 50 stays 50.
    vo.Vl_Cheque = Vl_Abastecimento > Currency() ? Vl_Abastecimento : Currency::deInteiro(1);
    vo.Dt_Vencimento = Dt_Deposito;
    vo.Tp_Operacao = Tp_OperacaoChequeEmitente;
}

// Works on the record prepararCheque or Consultar has filled. Fl_Consultado is set only in memory
// and only after the consultation returned, so the caller has to follow with Incluir or Alterar to
// keep it and the verdict.
bool BPLiberarBico::consultar(RetentativaDoCheque& tentativa, QString& Ds_Resultado)
{
    tentativa.executar([&] { m_cheque->LiberarRecebimentoCheque(sistema(), tentativa.ordem()); });
    VOConsultaCheque& vo = m_cheque->ObVO();
    Ds_Resultado = vo.Nm_ResConsulta0();
    vo.Fl_Consultado = true;
    return vo.Fl_ReceberCheque;
}

// The shift comes from the caller, not from m_caixa, so this does not depend on what the last
// check loaded. The release rules are not run again here, and Ds_Resultado is left untouched.
bool BPLiberarBico::GravarResponsabilidade(int32_t Cd_Caixa, uint8_t Cd_Bomba, int32_t Cd_Funcionario,
                                           const QString&, const QString& Cd_Veiculo, const QString& Cd_Cmc7,
                                           TipoPagamentoEnum No_TipoPagamento,
                                           TipoVencimentoEnum No_TipoVencimento, bool Ic_BaixaAutomatica,
                                           const Currency& Vl_Abastecimento,
                                           const Currency& Tx_DescontoAbastecimento, int32_t No_Hodometro,
                                           QString&, TipoHardwareEnum No_TipoHardware)
{
    return protegido("GravarResponsabilidade", [&] {
        const QString nome = rotulo("GravarResponsabilidade");
        ConexaoAberta conexao(sistema().ObVO(), nome);
        TransacaoAberta transacao(sistema().ObVO(), nome);
        // A second release before the manager took the first would overwrite its sale data.
        BOBomba bomba;
        bomba.setObBOSistema(m_sistema);
        // The reservation has to precede AutorizarAbastecimento, which writes the sale data. A
        // refusal leaves by exception, so neither the sale data nor the log line is reached.
        if (!bomba.ReservarLiberacao(Cd_Bomba))
            throw Erro(naoLiberavel, QStringLiteral("Bico já foi liberado e aguarda o abastecimento"));
        const bool autorizado =
            bomba.AutorizarAbastecimento(Cd_Bomba, Cd_Caixa, Cd_Veiculo, Cd_Cmc7, No_TipoPagamento,
                                         No_TipoVencimento, Ic_BaixaAutomatica, Vl_Abastecimento,
                                         Tx_DescontoAbastecimento, No_Hodometro);
        BOLogLiberacaoBico log;
        log.setObBOSistema(m_sistema);
        VOLogLiberacaoBico& vo = log.ObVO();
        vo.Cd_PessoaUsuaria = empresaUsuaria(m_sistema);
        vo.Cd_Bomba = Cd_Bomba;
        vo.Cd_Caixa = Cd_Caixa;
        vo.Cd_Veiculo = Cd_Veiculo;
        vo.Dt_Liberacao = Relogio::atual().agoraEmSegundos();
        vo.Ic_BaixaAutomatica = Ic_BaixaAutomatica;
        vo.Cd_Funcionario = Cd_Funcionario;
        // The enumerations are narrowed to one byte for the log; a value above 255 would be stored
        // modulo 256.
        vo.No_TipoPagamento = static_cast<uint8_t>(No_TipoPagamento);
        vo.No_TipoVencimento = static_cast<uint8_t>(No_TipoVencimento);
        vo.No_TipoHardware = No_TipoHardware;
        log.Incluir();
        // Committed only after the log line is in, so the nozzle's row and the log change
        // together, and before the connection that carries the transaction is closed.
        transacao.gravar();
        conexao.fechar();
        return autorizado;
    });
}
