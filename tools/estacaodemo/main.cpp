// estacaodemo: prepares the demonstration's program folder once (the
// folder given, else VEXO_HOME's): settings, an embedded database with a
// company selling fuel, its cashier, its software fiscal printer and the
// CBC04 box simulator's forecourt. A folder already prepared, or holding a
// station's database, is left untouched (the latter given its settings);
// what a stopped run left is discarded and the station prepared whole.
//
// estacaodemo --postgresql HOST[:PORTA] BANCO USUARIO [--vazia] [--chave
// ARQUIVO]: the same station (or, with --vazia, the company, its manager
// and the reference rows alone) on a database of a PostgreSQL server, and
// VEXO_HOME's settings pointed at it, with the station's signing key (the
// file given, the folder's own or a new one); a database already holding a
// station is only pointed at. The password comes from PGPASSWORD, else from
// the terminal.
#include "Catalogo.h"
#include "Caminhos.h"
#include "Erro.h"
#include "EstacaoDemo.h"
#include "EstacaoNoServidor.h"
#include "PastaDaEstacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

#ifdef VEXO_RELOGIO_ADIANTAVEL
#include "RelogioAdiantado.h"
#endif

namespace {

const QString Uso = QStringLiteral("Uso: estacaodemo [PASTA]\n"
                                   "     estacaodemo --postgresql SERVIDOR[:PORTA] BANCO USUARIO [--vazia] [--chave "
                                   "ARQUIVO]\n"
                                   "(a senha do usuário vem de PGPASSWORD ou é pedida no terminal)");

// Typed at the terminal without echo; empty when no terminal is there.
QString senhaDoTerminal(const QString& usuario, const QString& servidor)
{
    if (!isatty(STDIN_FILENO))
        return {};
    QTextStream(stderr) << "Senha do usuário " << usuario << " em " << servidor << ": " << Qt::flush;
    termios antes{};
    tcgetattr(STDIN_FILENO, &antes);
    termios semEco = antes;
    semEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &semEco);
    std::string linha;
    std::getline(std::cin, linha);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &antes);
    QTextStream(stderr) << "\n";
    return QString::fromLocal8Bit(linha);
}

int prepararNaPasta(QTextStream& saida)
{
    const QString pasta = Caminhos::pastaPrograma();
    try {
        const auto aoEsperar = [&] { saida << PastaDaEstacao::emEspera(pasta) << Qt::endl; };
        const auto aoAvisar = [](const QString& aviso) { QTextStream(stderr) << aviso << Qt::endl; };
        switch (EstacaoDemo::preparar({}, EstacaoDemo::Movimento::DoEscritorio, aoEsperar, aoAvisar)) {
        case EstacaoDemo::Preparo::JaPreparada:
            // Whatever station the settings name: the demonstration, an
            // empty one or another on a server, left as it is.
            saida << "A pasta " << pasta << " já tem uma estação: nada foi preparado" << Qt::endl;
            return 0;
        case EstacaoDemo::Preparo::JaPreparadaSemASobra:
            saida << "A pasta " << pasta << " já tem uma estação: nada foi preparado; o que uma preparação "
                  << "interrompida deixou ao lado dela (Vexo.db.preparo) foi descartado" << Qt::endl;
            return 0;
        case EstacaoDemo::Preparo::SoConfiguracoes:
            saida << "A pasta " << pasta << " tinha o banco de uma estação sem as configurações: foram gravadas as "
                  << "configurações e uma chave EAD nova; o banco ficou como estava" << Qt::endl;
            return 0;
        case EstacaoDemo::Preparo::Refeita:
            saida << "A preparação anterior da pasta " << pasta << " foi interrompida; o que ela deixou foi descartado"
                  << Qt::endl;
            break;
        case EstacaoDemo::Preparo::Preparada: break;
        }
        saida << "Estação de demonstração preparada; login " << EstacaoDemo::Login << " (caixa) ou "
              << EstacaoDemo::LoginDoGerente << " (retaguarda), senha " << EstacaoDemo::Senha << Qt::endl;
        return 0;
    } catch (...) {
        const Erro e = Erro::atual();
        QTextStream(stderr) << "A estação de demonstração não foi preparada na pasta " << pasta << ": "
                            << e.descricao() << Qt::endl;
        return 1;
    }
}

// The folder's fiscal printer as the station's, and where it shares a
// number with another computer's, what tells them apart.
void dizerImpressora(const ImpressoraDaPasta::Registro& impressora, QTextStream& saida)
{
    saida << "A impressora fiscal desta pasta é a " << impressora.numero << " da estação, série " << impressora.serie
          << (impressora.registrada ? ", registrada agora" : ", já registrada") << Qt::endl;
    if (impressora.compartilhada)
        QTextStream(stderr) << "Atenção: a impressora fiscal desta pasta já emitiu documentos e fica com o número "
                            << impressora.numero << " e a série " << impressora.serie
                            << ", que a estação já registra para outra pasta; cada computador que vende precisa de "
                            << "uma impressora sua: veja \"A second computer\" em docs/server-station.md"
                            << Qt::endl;
    if (const QString aviso = ImpressoraDaPasta::semCodigos(impressora); !aviso.isEmpty())
        QTextStream(stderr) << aviso << Qt::endl;
}

int prepararNoServidor(QStringList argumentos, QTextStream& saida)
{
    const bool vazia = argumentos.removeAll(QStringLiteral("--vazia")) > 0;
    const qsizetype opcaoDaChave = argumentos.indexOf(QStringLiteral("--chave"));
    QString chave;
    if (opcaoDaChave >= 0 && opcaoDaChave + 1 < argumentos.size()) {
        chave = QFileInfo(argumentos.takeAt(opcaoDaChave + 1)).absoluteFilePath();
        argumentos.removeAt(opcaoDaChave);
    }
    if (argumentos.size() != 3 || argumentos.contains(QString()) || argumentos.first().startsWith(QLatin1Char('-'))) {
        QTextStream(stderr) << Uso << Qt::endl;
        return 2;
    }
    EstacaoNoServidor::Endereco endereco{argumentos.at(0), argumentos.at(1), argumentos.at(2), {}};
    endereco.senha = qEnvironmentVariableIsSet("PGPASSWORD") ? qEnvironmentVariable("PGPASSWORD")
                                                             : senhaDoTerminal(endereco.usuario, endereco.servidor);
    const QString onde = QStringLiteral("banco \"%1\" do servidor %2").arg(endereco.banco, endereco.servidor);
    const QString pasta = Caminhos::pastaPrograma();
    EstacaoNoServidor estacao(endereco, chave);
    try {
        const auto movimento = vazia ? EstacaoDemo::Movimento::EstacaoVazia : EstacaoDemo::Movimento::DoEscritorio;
        const auto avisar = [&](const QString& aviso) { saida << aviso << Qt::endl; };
        const auto resultado = estacao.preparar(movimento, avisar);
        if (resultado == EstacaoNoServidor::Resultado::JaPreparada)
            saida << "O " << onde << " já tem uma estação: só as configurações desta pasta foram gravadas" << Qt::endl;
        if (resultado == EstacaoNoServidor::Resultado::JaPreparada)
            dizerImpressora(estacao.impressora(), saida);
        else if (vazia)
            saida << "Estação vazia preparada no " << onde << "; login " << EstacaoDemo::LoginDoGerente << ", senha "
                  << EstacaoDemo::Senha << Qt::endl;
        else
            saida << "Estação de demonstração preparada no " << onde << "; login " << EstacaoDemo::Login
                  << " (caixa) ou " << EstacaoDemo::LoginDoGerente << " (retaguarda), senha " << EstacaoDemo::Senha
                  << Qt::endl;
        if (!estacao.chaveGuardada().isEmpty())
            saida << "A chave EAD que esta pasta tinha não é a da estação; foi guardada em " << estacao.chaveGuardada()
                  << Qt::endl;
        if (estacao.arquivoDaChave().isEmpty())
            QTextStream(stderr) << "Atenção: esta pasta não tem a chave EAD da estação e não assina arquivos fiscais; "
                                << ChaveDaEstacao::ComoTrazer << Qt::endl;
        else
            saida << "A chave EAD da estação está em " << estacao.arquivoDaChave()
                  << " (legível só pelo dono); cada outro computador da estação a recebe com --chave ARQUIVO"
                  << Qt::endl;
        if (!estacao.bancoDeixado().isEmpty())
            saida << "As configurações desta pasta nomeavam o banco SQLite " << estacao.bancoDeixado()
                  << "; ele ficou onde estava, e os programas desta pasta não o abrem mais" << Qt::endl;
        // Last, what the folder opens from now on.
        saida << "Configurações gravadas em " << QDir(pasta).filePath(QStringLiteral("Vexo.ini"))
              << "; ./run.sh, ./run.sh --retaguarda e ./run.sh --bombas abrem a estação do " << onde << Qt::endl;
        return 0;
    } catch (...) {
        const Erro e = Erro::atual();
        if (estacao.estacaoGravada())
            QTextStream(stderr) << "A estação foi gravada no " << onde << ", mas esta pasta não foi apontada para ela: "
                                << e.descricao() << Qt::endl;
        else
            QTextStream(stderr) << "A estação não foi preparada no " << onde << ": " << e.descricao() << Qt::endl;
        QTextStream(stderr) << "Nada foi gravado nas configurações de " << pasta << Qt::endl;
        if (estacao.estacaoGravada())
            QTextStream(stderr) << "Resolvido o motivo acima, o mesmo comando outra vez aponta esta pasta para a "
                                << "estação gravada" << Qt::endl;
        if (!estacao.remocaoDoBancoVazio().isEmpty())
            QTextStream(stderr) << "O " << onde << " foi criado por este comando e ficou vazio; o comando não o "
                                << "remove, pois o de outro computador pode estar usando-o: o mesmo comando outra "
                                << "vez prepara a estação nele, ou o administrador do servidor o remove com: "
                                << estacao.remocaoDoBancoVazio() << Qt::endl;
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
#ifdef VEXO_RELOGIO_ADIANTAVEL
    // A road test's station dated on the road's day, as its programs are.
    RelogioAdiantado relogio(RelogioAdiantado::segundosDoAmbiente());
#endif
    QStringList argumentos = app.arguments().mid(1);
    const bool noServidor = argumentos.value(0) == QLatin1String("--postgresql");
    // The settings are written to the program folder: the folder given is it.
    if (!noServidor && !argumentos.isEmpty())
        qputenv("VEXO_HOME", QFile::encodeName(argumentos.first()));
    Catalogo::padrao().tornarAtual();
    QTextStream saida(stdout);
    if (noServidor)
        return prepararNoServidor(argumentos.mid(1), saida);
    return prepararNaPasta(saida);
}
