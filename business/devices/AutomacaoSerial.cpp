/*
 * Carries out what does not depend on the model of a CBC04 box: frames go out through m_enlace,
 * progress is announced before a request and cleared after it, and errors pass through protegido
 * or gain their source here. Reading a dispensing sends the request, sorts the reply by its frame
 * and length, lets the driver's function fill the object and hands it over by signal. The system
 * object must be set before any request that needs the company.
 */
#include "AutomacaoSerial.h"

#include "BOAbastecimento.h"
#include "BOBomba.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloLog.h"
#include "BOSistema.h"
#include "Erro.h"
#include "LinhaSerialQt.h"
#include "QuadrosCBC04.h"
#include "Relogio.h"

#include <QScopeGuard>

// classe is kept as a pointer, so it must outlive the object, as a literal does.
AutomacaoSerial::AutomacaoSerial(const char* classe, std::unique_ptr<LinhaSerial> linha)
    : m_enlace(linha ? std::move(linha) : std::make_unique<LinhaSerialQt>())
    , m_bomba(std::make_unique<BOBomba>())
    , m_classe(classe)
{
}

// Defined here, where BOBomba is a complete type, as the unique_ptr in the header needs to delete
// it.
AutomacaoSerial::~AutomacaoSerial() = default;

BOSistema& AutomacaoSerial::sistema() const
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObBOSistema"));
    return *m_sistema;
}

int32_t AutomacaoSerial::empresa() const
{
    return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

void AutomacaoSerial::setObBOSistema(BOSistema* sistema)
{
    m_sistema = sistema;
    m_bomba->setObBOSistema(sistema);
}

uint8_t AutomacaoSerial::No_ComPort() const
{
    return m_enlace.linha().numeroPorta();
}

void AutomacaoSerial::setNo_ComPort(uint8_t porta)
{
    m_enlace.linha().setNumeroPorta(porta);
}

void AutomacaoSerial::AcertarRelogio()
{
    protegido("AcertarRelogio", [&] {
        mudarAndamento(QStringLiteral("Acertando relogio"));
        m_enlace.trocar(QuadrosCBC04::relogio(Relogio::atual().agora()), EsperaCBC04::comando());
        mudarAndamento({});
    });
}

void AutomacaoSerial::IncrementarPonteiroAbastecimento()
{
    protegido("IncrementarPonteiroAbastecimento", [&] {
        mudarAndamento(QStringLiteral("Incrementando ponteiro de abastecimento"));
        m_enlace.enviar(QuadrosCBC04::IncrementarPonteiro);
        mudarAndamento({});
    });
}

void AutomacaoSerial::lerAbastecimento(int16_t No_Contador, const std::function<QString()>& quadroPorNumero,
                                       int tamanho,
                                       const std::function<bool(const QString&, BOAbastecimento&)>& interpretar)
{
    // Declared outside the try so that the handler can quote the reply; it is empty when the
    // failure came before one arrived.
    QString lido;
    try {
        mudarAndamento(QStringLiteral("Lendo abastecimento"));
        auto abastecimento = std::make_unique<BOAbastecimento>();
        abastecimento->ObVO().Cd_PessoaUsuaria = empresa();
        abastecimento->setObBOSistema(&sistema());
        const bool porNumero = No_Contador != 0;
        const QString quadro = porNumero ? quadroPorNumero() : QuadrosCBC04::Proximo;
        lido = m_enlace.trocar(quadro, EsperaCBC04::registro(porNumero));
        // Longer than a record, whole and of one frame: a record the box
        // holds with a field wider than its place. It goes as one not read,
        // so the manager can give it up rather than stop at it.
        const bool alemDoRegistro = EnlaceCBC04::emoldurada(lido) && lido.size() > tamanho
                                    && lido.count(QLatin1Char('(')) == 1 && lido.count(QLatin1Char(')')) == 1;
        if (EnlaceCBC04::emolduradaCom(lido, tamanho) || alemDoRegistro) {
            if (alemDoRegistro)
                BOModulo::GravaLogAutomacao(lido);
            // The replacement drops what a failed reading filled in, company and system included.
            if (alemDoRegistro || !interpretar(lido, *abastecimento))
                abastecimento = std::make_unique<BOAbastecimento>();
            // Set after the replacement, so an empty object still tells how it was asked for.
            abastecimento->ObVO().setFl_TipoPedidoFeitoAutomacao(porNumero ? Fl_FoiPedidoPorNumero
                                                                           : Fl_FoiPedidoOProximo);
            // Kept just while the signal runs, even when a slot throws. A read nested in a slot
            // overwrites and clears it, so a slot takes its copy first; the object sent is
            // destroyed after the signal.
            m_quadroDoRegistro = lido;
            const auto esquecer = qScopeGuard([this] { m_quadroDoRegistro.clear(); });
            emit ChegouAbastecimento(*abastecimento);
        } else if (lido == QLatin1String("(0)")) {
            emit NaoTemAbastecimento();
        }
        mudarAndamento({});
    } catch (Erro& e) {
        e.acrescentarFonte(QStringLiteral(" -> ") + QLatin1String(m_classe)
                           + QStringLiteral(".LerAbastecimento StringRetorno(") + lido + QStringLiteral(") , "));
        throw;
    }
}
