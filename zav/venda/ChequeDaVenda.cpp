/*
 * Takes a cheque's CMC7 line from the keyboard or a serial reader, splits it into the payment's
 * fields and checks that the cheque was consulted and released. Focus events on the CMC7 field
 * open and close the port and start the splitting; the fields' change signals carry bank, agency
 * and account into the receipt record. The check looks the line up through the receipt's
 * consultation object and, when there is no consultation, opens the consultation screen with the
 * payment's data. ConfigurarSerial has to run before the field gains focus for the reader to be
 * used.
 */
#include "ChequeDaVenda.h"

#include "BOConsultaCheque.h"
#include "BOCupomFiscal.h"
#include "BORecebimento.h"
#include "BOSistema.h"
#include "BOTipoRecebimento.h"
#include "CaixaMensagem.h"
#include "ConsultaCheque.h"
#include "CupomFiscal.h"
#include "Erro.h"
#include "Erros.h"
#include "LeitorCmc7.h"
#include "MaskEdBox.h"
#include "Modulo.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "VOConsultaCheque.h"
#include "VORecebimento.h"
#include "VOSistema.h"
#include "VOTipoRecebimento.h"
#include "Variant.h"
#include "Vexo.h"

#include <QFocusEvent>

namespace {

constexpr int PaginaDoPagamento = 4;
// Fewer digits count as no line read: ObtemDadosDoCmc7 empties the cheque fields and the
// consultation check lets the payment pass.
constexpr int TamanhoDaLinha = 30;
// The lookup's error that opens the consultation screen instead of being reported as a failure.
constexpr int32_t SemConsulta = ErroNumero::hr(0x80040202);
// Thrown by julgarConsulta for a cheque not consulted or not released, and reported by its caller.
constexpr int32_t ChequeRecusado = ErroNumero::hr(0x80040270);
const char* const Verificar = "VerificarSeChequeFoiConsultadoELiberado";

QString rotulo(const char* rotina)
{
    return QStringLiteral("CupomFiscal.%1").arg(QLatin1String(rotina));
}

BOSistema& sistema()
{
    return Vexo::ObBOSistema();
}

}  // namespace

ChequeDaVenda::ChequeDaVenda(CupomFiscal& tela)
    : m_tela(tela)
{
    m_tela.campo<QWidget>("Cd_Cmc7Rec").installEventFilter(this);
    // The bank and agency take whole numbers only: any other text leaves the
    // record's code as it was.
    const auto codigo = [this](const char* rotina, int16_t VORecebimento::*destino) {
        // The inner handler copies the routine name and the member pointer, since codigo itself is
        // gone once the constructor ends.
        return [this, rotina, destino](const QString& texto) {
            m_tela.protegerRotina(rotina, [&] {
                bool inteiro = false;
                texto.toInt(&inteiro);
                if (inteiro)
                    m_tela.mObBOCupomFiscal().ObBORecebimento().ObVO().*destino = Variant(texto).paraInteger();
            });
        };
    };
    connect(&m_tela.campo<QLineEdit>("Cd_Banco"), &QLineEdit::textChanged, this,
            codigo("Cd_Banco_Change", &VORecebimento::Cd_BancoRec));
    connect(&m_tela.campo<QLineEdit>("Cd_Agencia"), &QLineEdit::textChanged, this,
            codigo("Cd_Agencia_Change", &VORecebimento::Cd_AgenciaRec));
    // The account is kept as text and copied as it stands, so emptying the field empties the
    // record's account, unlike the bank and agency codes.
    connect(&m_tela.campo<QLineEdit>("Cd_Conta"), &QLineEdit::textChanged, this, [this](const QString& texto) {
        m_tela.protegerRotina("Cd_Conta_Change",
                              [&] { m_tela.mObBOCupomFiscal().ObBORecebimento().ObVO().Cd_ContaRec = texto; });
    });
}

ChequeDaVenda::~ChequeDaVenda() = default;

void ChequeDaVenda::setTexto(const char* nome, const QString& valor)
{
    m_tela.campo<QLineEdit>(nome).setText(valor);
}

QString ChequeDaVenda::valorCmc7() const
{
    // The field's text can carry its mask's characters; only the digits count for length and
    // positions.
    return Modulo::RetiraCaracteresNaoNumericos(m_tela.campo<MaskEdBox>("Cd_Cmc7Rec").Text());
}

bool ChequeDaVenda::porSerial() const
{
    return sistema().ObVO().Cd_InterfaceCMC7 == ::Serial;
}

// Logged under the screen's name; these handlers never pass a failure on.
void ChequeDaVenda::registrar(const char* rotina, bool mostrar)
{
    m_tela.registrarFalha(Erro::atual(), rotina, mostrar);
}

bool ChequeDaVenda::eventFilter(QObject*, QEvent* evento)
{
    // The type is tested before the cast below, which is valid only for focus events. Until the
    // screen is loaded, focus changes are ignored.
    if ((evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut) || !m_tela.Carregado())
        return false;
    const auto razao = static_cast<const QFocusEvent*>(evento)->reason();
    // Switching windows or opening a popup is not leaving the field, so the line is not split and
    // the port is left alone.
    if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason)
        return false;
    if (evento->type() == QEvent::FocusIn)
        Cd_Cmc7Rec_GotFocus();
    else
        Cd_Cmc7Rec_LostFocus();
    // False lets the field handle the event itself as well; this filter only adds to it.
    return false;
}

// ---- The serial reader ----

// Nothing is applied past a value the port refuses.
void ChequeDaVenda::ConfigurarSerial()
{
    try {
        // The reader is created and connected once, so calling this again only applies the
        // settings and does not deliver each reading twice.
        if (!m_serial) {
            m_serial = std::make_unique<LeitorCmc7>();
            connect(m_serial.get(), &LeitorCmc7::Recebido, this, &ChequeDaVenda::MSComm_OnComm);
            connect(m_serial.get(), &LeitorCmc7::FalhaDaLinha, this, [this] {
                m_tela.registrarFalha(Erro(0, QStringLiteral(" Leitura entrada Com")), "MSComm_OnComm", false);
            });
        }
        m_serial->configurar(sistema().ObVO());
    } catch (...) {
        registrar("ConfigurarSerial", true);
    }
}

void ChequeDaVenda::fecharSerial()
{
    if (m_serial && m_serial->PortOpen())
        m_serial->setPortOpen(false);
}

// The digits go to whatever field has the focus, the CMC7 field while the
// port is open.
void ChequeDaVenda::MSComm_OnComm(const QString& recebido)
{
    try {
        const QString digitos = Modulo::RetiraCaracteresNaoNumericos(recebido);
        QWidget* ativo = m_tela.focusWidget();
        auto& cmc7 = m_tela.campo<MaskEdBox>("Cd_Cmc7Rec");
        // A reading may come in pieces, so the digits are added to what the field holds: "0011"
        // followed by "234" leaves "0011234". With no focus, or focus on something other than a
        // text field, the digits are dropped and the failure is only logged.
        if (ativo == &cmc7)
            cmc7.setText(valorCmc7() + digitos);
        else if (auto* linha = qobject_cast<QLineEdit*>(ativo))
            linha->setText(linha->text() + digitos);
        else
            throw Erro(ErroNumero::PropriedadeInexistente,
                       QStringLiteral("O objeto não dá suporte para a propriedade ou método"));
    } catch (...) {
        registrar("MSComm_OnComm", false);
    }
}

void ChequeDaVenda::Cd_Cmc7Rec_GotFocus()
{
    try {
        m_tela.campo<TabbedPages>("SSTabPassos").mostrarPagina(PaginaDoPagamento);
        m_tela.RealcarFoco();
        // With no reader created by ConfigurarSerial, the field simply works by keyboard.
        if (porSerial() && m_serial)
            m_serial->setPortOpen(true);
    } catch (...) {
        registrar("Cd_Cmc7Rec_GotFocus", true);
    }
}

// The port stays open while the field is still the screen's own focus, as
// when another window took it.
void ChequeDaVenda::Cd_Cmc7Rec_LostFocus()
{
    try {
        m_tela.RealcarFoco();
        // The line is split before the port is closed, so a port that fails to close does not cost
        // the cheque's data.
        ObtemDadosDoCmc7();
        if (porSerial() && m_serial && m_serial->PortOpen()
            && m_tela.focusWidget() != &m_tela.campo<QWidget>("Cd_Cmc7Rec"))
            m_serial->setPortOpen(false);
    } catch (...) {
        registrar("Cd_Cmc7Rec_LostFocus", true);
    }
}

// ---- Taking the line ----

void ChequeDaVenda::ObtemDadosDoCmc7()
{
    try {
        BORecebimento& recebimento = m_tela.mObBOCupomFiscal().ObBORecebimento();
        // Splits the line only when the chosen payment type is a cheque; for other types the
        // fields keep their contents.
        if (recebimento.ObBOTipoRecebimento().ObVO().Fl_eCheque) {
            const QString linha = valorCmc7().trimmed();
            if (linha.size() < TamanhoDaLinha) {
                for (const char* nome : {"Cd_Banco", "Cd_Agencia", "Nm_IdDocumentoRec", "Cd_Conta"})
                    setTexto(nome, QString());
            } else {
                recebimento.ObVO().Cd_Cmc7Rec = linha;
                separarLinha(linha);
            }
        }
    } catch (...) {
        // The error is read before the fields are emptied, so the branch below judges the original
        // failure. A type mismatch is blamed on the line itself, which is emptied without a
        // message; other errors go to the screen's handler.
        const Erro e = Erro::atual();
        for (const char* nome : {"Cd_Banco", "Cd_Agencia", "Nm_IdDocumentoRec", "Cd_Conta"})
            setTexto(nome, QString());
        if (e.numero() == ErroNumero::TipoIncompativel)
            setTexto("Cd_Cmc7Rec", QString());
        else
            m_tela.tratarErro("ObtemDadosDoCmc7");
    }
    // Reached for a line accepted, too short or failed alike, and for payments that are not
    // cheques.
    m_tela.ComunicarComCliente(uint8_t(m_tela.campo<TabbedPages>("SSTabPassos").currentIndex()));
}

// Bank 1-3, agency 4-7, number 12-17 and account 20-29, then what an earlier
// consultation of the cheque recorded.
void ChequeDaVenda::separarLinha(const QString& linha)
{
    setTexto("Cd_Banco", linha.mid(0, 3));
    setTexto("Cd_Agencia", linha.mid(3, 4));
    setTexto("Nm_IdDocumentoRec", linha.mid(11, 6));
    setTexto("Cd_Conta", linha.mid(19, 10));
    const VOConsultaCheque& consulta = m_tela.mObBOCupomFiscal().ObBORecebimento().ObBOConsultaCheque().ObVO();
    setTexto("Cd_Tipo0", QString::number(int(consulta.Cd_Tipo0)));
    setTexto("Cd_CgcCpf0", consulta.Cd_CgcCpf0());
    setTexto("Cd_Tipo1", QString::number(int(consulta.Cd_Tipo1)));
    setTexto("Cd_CgcCpf1", consulta.Cd_CgcCpf1());
    setTexto("Tp_Operacao", QString::number(int(consulta.Tp_Operacao)));
}

// ---- The consultation ----

bool ChequeDaVenda::VerificarSeChequeFoiConsultadoELiberado()
{
    // Returns true for a line too short to check and for a released cheque. The other ways out
    // return false, including after the consultation screen was opened, so the cashier has to
    // start the payment again.
    const QString linha = valorCmc7().trimmed();
    if (linha.size() < TamanhoDaLinha)
        return true;
    bool liberado = false;
    try {
        BORecebimento& recebimento = m_tela.mObBOCupomFiscal().ObBORecebimento();
        BOConsultaCheque& consulta = recebimento.ObBOConsultaCheque();
        // Reset before the line is set, so that values of a cheque looked up earlier do not remain
        // in this search.
        consulta.ObVO().Default();
        consulta.ObVO().setCd_Cmc7(linha);
        sistema().AbrirConexao(rotulo(Verificar));
        consulta.Consultar(false);
        liberado = julgarConsulta();
        // Reached only for a released cheque, since julgarConsulta throws otherwise.
        recebimento.ObVO().Tp_Operacao = uint8_t(consulta.ObVO().Tp_Operacao);
    } catch (...) {
        const Erro e = Erro::atual();
        if (e.numero() == ErroNumero::TipoIncompativel) {
            setTexto("Cd_Cmc7Rec", QString());
        } else if (e.numero() == SemConsulta) {
            // Closed before the message, so that the connection is not held while the cashier
            // reads it and works on the other screen.
            sistema().FecharConexao(rotulo(Verificar));
            CaixaMensagem::atual().mostrar(
                QStringLiteral("Este cheque nao foi consultado, o sistema ira abrir a tela para consulta, apos a "
                               "consulta voce devera retornar a esta tela de atendimento."),
                QStringLiteral("Cheque nao consultado"), vbOKOnly, vbInformation);
            MostrarFrmConsultaCheque();
        } else {
            m_tela.tratarErro(Verificar);
        }
    }
    sistema().FecharConexao(rotulo(Verificar));
    return liberado;
}

// Released only when consulted and released; a row never consulted is told
// to the cashier before the refusal.
bool ChequeDaVenda::julgarConsulta()
{
    // Returns true or throws, never false. Consulted but not released throws with no message of
    // its own here, and the caller's error handling reports it.
    const VOConsultaCheque& vo = m_tela.mObBOCupomFiscal().ObBORecebimento().ObBOConsultaCheque().ObVO();
    if (vo.Fl_Consultado && vo.Fl_ReceberCheque)
        return true;
    if (!vo.Fl_Consultado) {
        sistema().FecharConexao(rotulo(Verificar));
        CaixaMensagem::atual().mostrar(QStringLiteral("Este cheque nao foi consultado."),
                                       QStringLiteral("Cheque nao consultado"), vbOKOnly, vbExclamation);
    }
    throw Erro(ChequeRecusado, Erros::RetornaDescricaoErro(ChequeRecusado),
               QStringLiteral(" -> , vexo.%1, ").arg(QLatin1String(Verificar)));
}

// The consultation screen opened on the payment's cheque, its line, due
// date and value filled in; the sale screen stays open behind it.
void ChequeDaVenda::MostrarFrmConsultaCheque()
{
    m_tela.protegerRotina("MostrarFrmConsultaCheque", [this] {
        // Without a provider for the consultation screen there is nothing to open.
        if (!m_consulta.obter)
            return;
        ConsultaCheque& consulta = m_consulta.obter();
        if (!consulta.Carregado() && !consulta.Load())
            return;
        // The screen may be one already loaded and used before, so it is emptied first; clearing
        // later would wipe the values set below.
        consulta.LimparCampos();
        consulta.setValorCmc7(valorCmc7());
        consulta.controle<MaskEdBox>("Dt_Vencimento")->setText(m_tela.campo<MaskEdBox>("Dt_Recebimento").Text());
        consulta.controle<TextBox>("Vl_Cheque")->setText(m_tela.campo<QLineEdit>("Vl_Recebimento").text());
        m_consulta.mostrar(consulta);
        // Runs once the line is filled in and the screen shown.
        consulta.ObterDadosDoCmc7();
        auto* valor = consulta.controle<TextBox>("Vl_Cheque");
        // Focus goes to the value only if the screen lets it be edited at this point.
        if (valor->isVisible() && valor->isEnabled())
            valor->setFocus();
    });
}
