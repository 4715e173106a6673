/*
 * Picks a loopback port and runs command-line programs to their end, gathering their output into a
 * report. The other functions build on rodarAteOFim, which fails on a time-out, a crash or a
 * non-zero exit code. donoDosServidores comes first: the user it gives, or an empty string, is
 * what rodarComo takes to decide whether to wrap the program in runuser.
 */
#include "ProcessosDoServidor.h"

#include "PrazosDeEspera.h"

#include <QProcess>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace teste {

int portaLivre()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    int porta = 0;
    // The address still has port 0, which lets the kernel choose one; getsockname reads back its
    // choice.
    if (::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&endereco), &tamanho) == 0)
        porta = ntohs(endereco.sin_port);
    ::close(s);
    // The socket is closed by now, so the number is not reserved: another socket may take it
    // before the caller binds it.
    return porta;
}

bool rodarAteOFim(const QString& programa, const QStringList& argumentos, QString& relato)
{
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programa, argumentos);
    const bool terminou = processo.waitForFinished(prazo::FimDoProcesso);
    // The report is replaced, not appended to: after several calls it tells of the last one only.
    relato = programa + QLatin1Char(' ') + argumentos.join(QLatin1Char(' ')) + QStringLiteral(":\n")
             + QString::fromLocal8Bit(processo.readAll());
    if (!terminou || processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        relato += processo.errorString();
        return false;
    }
    return true;
}

bool donoDosServidores(const QStringList& pastas, QString& dono, QString& relato)
{
    dono.clear();
    if (::geteuid() != 0)
        return true;
    const QString nome = qEnvironmentVariable("VEXO_PG_DONO", QStringLiteral("vexotest"));
    QString saida;
    // The output of id goes to a string of its own, so a user that is merely missing leaves no
    // error in relato; useradd runs only then.
    if (!rodarAteOFim(QStringLiteral("id"), {QStringLiteral("-u"), nome}, saida)
        && !rodarAteOFim(QStringLiteral("useradd"),
                         {QStringLiteral("--system"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                          QStringLiteral("/usr/sbin/nologin"), nome},
                         relato))
        return false;
    if (!rodarAteOFim(QStringLiteral("chown"), QStringList{nome} + pastas, relato))
        return false;
    dono = nome;
    return true;
}

bool rodarComo(const QString& dono, const QString& programa, QStringList argumentos, QString& relato)
{
    if (dono.isEmpty())
        return rodarAteOFim(programa, argumentos, relato);
    // Gives "runuser -u dono -- programa ...": the "--" keeps the program's own options, such as
    // -D, from being read as runuser's.
    argumentos.prepend(programa);
    argumentos = QStringList{QStringLiteral("-u"), dono, QStringLiteral("--")} + argumentos;
    return rodarAteOFim(QStringLiteral("runuser"), argumentos, relato);
}

}  // namespace teste
