/*
 * Catches exceptions at the point where Qt delivers events and turns them into a report, so that
 * they never unwind through the event loop. The report goes to the writer that definirGravador
 * registered, or to standard error while there is none. The application object also owns the claim
 * on the program folder, which therefore ends with it.
 */
#include "AplicacaoDoPrograma.h"

#include "Caminhos.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "UsoDaPasta.h"

#include <QTextStream>
#include <QWidget>

namespace {

// The static lives inside the function, so it exists from the first call on, even before an
// application object does. The reference returned lets definirGravador replace it.
std::function<GravadorDeLogDeErros&()>& gravadorDoPrograma()
{
    static std::function<GravadorDeLogDeErros&()> gravador;
    return gravador;
}

// The window the event went to, as the log names a window's routine.
QString janelaDe(const QObject* alvo)
{
    // A target that is no widget, such as a timer, is reported under the window of its nearest
    // widget ancestor; without one its own name is used.
    for (const QObject* o = alvo; o; o = o->parent()) {
        if (o->isWidgetType())
            return static_cast<const QWidget*>(o)->window()->objectName();
    }
    return alvo ? alvo->objectName() : QString();
}

}  // namespace

AplicacaoDoPrograma::AplicacaoDoPrograma(int& argc, char** argv) : QApplication(argc, argv) {}

// Defined here because destroying m_uso needs the complete UsoDaPasta, which the header merely
// declares.
AplicacaoDoPrograma::~AplicacaoDoPrograma() = default;

void AplicacaoDoPrograma::definirGravador(std::function<GravadorDeLogDeErros&()> gravador)
{
    gravadorDoPrograma() = std::move(gravador);
}

void AplicacaoDoPrograma::relatarFalha(const QString& janela, const QString& rotina)
{
    if (const auto& gravador = gravadorDoPrograma()) {
        gravador().relatarNaJanela(janela, rotina);
        return;
    }
    const Erro e = Erro::atual();
    // The number is printed in hexadecimal, 429 as 0x1ad; the unsigned cast makes -1 come out as
    // 0xffffffff.
    QTextStream(stderr) << "Erro " << Qt::hex << Qt::showbase << uint32_t(e.numero()) << ": " << e.descricao()
                        << Qt::endl << "Fonte: " << e.fonte() << ", " << janela << '.' << rotina << Qt::endl;
}

void AplicacaoDoPrograma::usarAPasta()
{
    const QString pasta = Caminhos::pastaPrograma();
    m_uso = std::make_unique<UsoDaPasta>(pasta);
    if (!m_uso->usar([&] { QTextStream(stderr) << UsoDaPasta::emEspera(pasta) << Qt::endl; }))
        QTextStream(stderr) << "Atenção: a pasta " << pasta << " não guarda o uso deste programa ("
                            << UsoDaPasta::arquivo(pasta) << " não pôde ser aberto nem criado); o comando "
                            << "--postgresql não saberá que ele está aberto" << Qt::endl;
}

bool AplicacaoDoPrograma::notify(QObject* alvo, QEvent* evento)
{
    try {
        return QApplication::notify(alvo, evento);
    } catch (...) {
        relatarFalha(janelaDe(alvo), alvo ? alvo->objectName() : QString());
        return false;
    }
}
