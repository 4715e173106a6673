#include "ComandosEcfSim.h"

#include "BibliotecaECF.h"
#include "Cp1252.h"
#include "DispositivoECF.h"
#include "Erro.h"
#include "SimuladorECF.h"
#include "TextoECF.h"

#include <QFile>
#include <QTextStream>
#include <functional>
#include <limits>

namespace {

QString simNao(bool v)
{
    return v ? QStringLiteral("sim") : QStringLiteral("não");
}

QString seis(qint64 v)
{
    return QString::fromLatin1(TextoECF::digitos(v, 6));
}

QString documento(const EstadoECF& e)
{
    switch (e.documentoAberto()) {
    case DocumentoECF::Cupom:
        return QStringLiteral("cupom fiscal aberto: COO %1, fase %2, %3 itens, subtotal %4, pago %5")
            .arg(seis(e.cupom.coo))
            .arg(e.cupom.fase)
            .arg(e.cupom.itens.size())
            .arg(TextoECF::valor(e.cupom.liquido()), TextoECF::valor(e.cupom.pago()));
    case DocumentoECF::Vinculado:
        return QStringLiteral("comprovante vinculado aberto");
    case DocumentoECF::Gerencial:
        return QStringLiteral("relatório gerencial aberto");
    case DocumentoECF::Nenhum:
        break;
    }
    return QStringLiteral("nenhum");
}

QString papel(const EstadoECF& e)
{
    switch (e.papel()) {
    case EstadoPapelECF::Pouco:
        return QStringLiteral("pouco papel (%1 linhas desde o aviso)").arg(e.linhasAposPoucoPapel);
    case EstadoPapelECF::Fim:
        return QStringLiteral("sem papel");
    case EstadoPapelECF::Suficiente:
        break;
    }
    return QStringLiteral("suficiente");
}

QString falhas(const FalhasECF& f, const SimuladorECF& sim)
{
    QStringList l;
    if (const QString funcao = sim.seguraApos(); !funcao.isEmpty())
        l << QStringLiteral("segura após %1").arg(funcao);
    if (QFile::exists(sim.arquivoSegurando()))
        l << QStringLiteral("segurando");
    for (auto it = f.codigos.begin(); it != f.codigos.end(); ++it) {
        QStringList codigos;
        for (int c : it.value())
            codigos << QString::number(c);
        l << it.key() + QStringLiteral(" responde ") + codigos.join(QStringLiteral(", "));
    }
    for (auto it = f.respostas.begin(); it != f.respostas.end(); ++it)
        l << it.key() + QStringLiteral(" devolve \"")
                 + Cp1252::decodificar(it.value()).replace(QChar(0), QStringLiteral("\\0")) + u'"';
    if (f.statusPendente)
        l << QStringLiteral("status ST1=%1 ST2=%2 após o próximo comando").arg(f.st1).arg(f.st2);
    if (f.desligada)
        l << QStringLiteral("desligada");
    if (f.portaIndisponivel)
        l << QStringLiteral("porta indisponível");
    if (f.bibliotecaAusente)
        l << QStringLiteral("biblioteca ausente");
    return l.isEmpty() ? QStringLiteral("nenhuma") : l.join(QStringLiteral("; "));
}

// "\0" in a reply typed on the command line stands for the NUL byte.
QByteArray bytesDigitados(const QString& texto)
{
    QByteArray b = Cp1252::codificarComSubstituicao(texto);
    return b.replace("\\0", QByteArray(1, '\0'));
}

// The printer at a glance.
QString textoDoEstado(const SimuladorECF& sim)
{
    EstadoECF e = sim.estado();
    const QDateTime relogio = sim.relogio();
    const DispositivoECF d(e, relogio);
    QString t;
    QTextStream s(&t);
    s << "Impressora   " << e.marca << ' ' << e.modelo << "  série " << e.serie << "  firmware " << e.firmware
      << "\nIdentidade   loja " << e.loja << "  caixa " << e.caixa << "  CNPJ " << e.cnpj << "  IE " << e.ie
      << "\nRelógio      " << relogio.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) << "  horário de verão: "
      << simNao(e.horarioVerao) << "\nDia          movimento "
      << (e.movimento.isValid() ? e.movimento.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("nenhum"))
      << "  redução Z pendente: " << simNao(d.reducaoPendente()) << "  encerrado: " << simNao(d.diaEncerrado())
      << "\nContadores   COO " << seis(e.coo) << "  CCF " << seis(e.ccf) << "  GNF " << seis(e.gnf) << "  GRG "
      << seis(e.grg) << "  CDC " << e.cdc << "  CRO " << e.cro << "  CRZ " << e.crz << "  cancelados " << e.cancelados
      << "\nTotais       GT " << TextoECF::valor(e.gt) << "  venda bruta " << TextoECF::valor(e.dia.vendaBruta)
      << "  cancelamentos " << TextoECF::valor(e.dia.cancelamentos) << "  descontos " << TextoECF::valor(e.dia.descontos)
      << "  acréscimos " << TextoECF::valor(e.dia.acrescimos) << "\n             sangria " << TextoECF::valor(e.sangria)
      << "  suprimento " << TextoECF::valor(e.suprimento) << "  F " << TextoECF::valor(e.dia.substituicao) << "  I "
      << TextoECF::valor(e.dia.isento) << "  N " << TextoECF::valor(e.dia.naoTributado) << "\nAlíquotas   ";
    for (size_t i = 0; i < e.dia.aliquotas.size(); ++i)
        s << " T" << QString::number(i + 1).rightJustified(2, u'0') << (e.dia.aliquotas[i].iss ? " ISS " : " ICMS ")
          << e.dia.aliquotas[i].valor << '=' << TextoECF::valor(e.dia.aliquotas[i].total);
    s << "\nFormas      ";
    for (const TotalizadorECF& f : e.formas)
        s << ' ' << f.nome << '=' << TextoECF::valor(f.total);
    s << "\nDocumento    " << documento(e) << "\nPapel        " << papel(e) << "  gaveta "
      << (e.gavetaAberta ? "aberta" : "fechada") << "\nReduções     " << e.memoriaFiscal.size()
      << " na memória fiscal\nFalhas       " << falhas(e.falhas, sim) << '\n';
    return t;
}

// The last lines of a text file the printer writes; none before it is made.
QString ultimasLinhas(const QString& arquivo, qint64 linhas)
{
    QFile f(arquivo);
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(ErroNumero::AcessoAoCaminho,
                   QStringLiteral("Não foi possível ler %1 (%2)").arg(arquivo, f.errorString()));
    QStringList todas = Cp1252::decodificar(f.readAll()).split(QStringLiteral("\r\n"));
    if (!todas.isEmpty() && todas.last().isEmpty())
        todas.removeLast();
    return todas.mid(qMax<qsizetype>(0, todas.size() - linhas)).join(u'\n') + u'\n';
}

// ---- reading the command line

// What is wrong in the command line, named.
[[noreturn]] void recusar(const QString& motivo)
{
    throw Erro(ErroNumero::ArgumentoInvalido, motivo);
}

// The words after a command: the ones it needs, and no more than it takes.
void conferirPalavras(const QString& comando, const QStringList& valores, const QStringList& nomes,
                      qsizetype obrigatorias)
{
    if (valores.size() < obrigatorias)
        recusar(QStringLiteral("falta %1 em %2").arg(nomes[valores.size()], comando));
    if (valores.size() > nomes.size())
        recusar(QStringLiteral("argumento a mais em %1: %2").arg(comando, valores[nomes.size()]));
}

qint64 numeroEntre(const QString& nome, const QString& texto, qint64 minimo, qint64 maximo)
{
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    if (!ok)
        recusar(QStringLiteral("%1 não é um número inteiro: %2").arg(nome, texto));
    if (valor < minimo || valor > maximo)
        recusar(QStringLiteral("%1 fora do intervalo de %2 a %3: %4").arg(nome).arg(minimo).arg(maximo).arg(texto));
    return valor;
}

// The position of the word among the ones the command takes.
int opcao(const QString& comando, const QString& texto, const QStringList& opcoes)
{
    const qsizetype i = opcoes.indexOf(texto);
    if (i < 0)
        recusar(QStringLiteral("%1 não aceita %2 (%3)").arg(comando, texto, opcoes.join(u'|')));
    return static_cast<int>(i);
}

// A function of the printer's library, by its exact name.
QString funcaoDaBiblioteca(const QString& texto)
{
    for (const QString& f : BibliotecaECF::funcoes()) {
        if (f == texto)
            return f;
        if (f.compare(texto, Qt::CaseInsensitive) == 0)
            recusar(QStringLiteral("FUNCAO desconhecida: %1 (quis dizer %2?)").arg(texto, f));
    }
    recusar(QStringLiteral("FUNCAO desconhecida: %1").arg(texto));
}

// Ranges of the values.
constexpr qint64 MaximoVezes = 1000;
constexpr qint64 DezAnosEmSegundos = 3650LL * 24 * 3600;
constexpr int MaximoNomeForma = 16;

using Acao = std::function<void(QString& saida)>;
// A command's words after its name turned into what it does to the printer.
using Interpretador = Acao (*)(SimuladorECF& sim, const QString& comando, const QStringList& valores);

Acao estado(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {}, 0);
    return [&sim](QString& saida) { saida = textoDoEstado(sim); };
}

Acao ultimas(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {QStringLiteral("N")}, 0);
    const bool bobina = comando == u"bobina";
    const qint64 n = v.isEmpty() ? (bobina ? 60 : 30)
                                 : numeroEntre(QStringLiteral("N"), v[0], 1, std::numeric_limits<int>::max());
    return [&sim, bobina, n](QString& saida) {
        saida = ultimasLinhas(bobina ? sim.arquivoBobina() : sim.arquivoJornal(), n);
    };
}

Acao papel(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {QStringLiteral("ok|pouco|fim")}, 1);
    // in the order of EstadoPapelECF
    const QStringList estados{QStringLiteral("ok"), QStringLiteral("pouco"), QStringLiteral("fim")};
    const auto estadoDoPapel = static_cast<EstadoPapelECF>(opcao(comando, v[0], estados));
    return [&sim, estadoDoPapel](QString&) { sim.definirPapel(estadoDoPapel); };
}

Acao ligacao(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {}, 0);
    return [&sim, ligar = comando == u"ligar"](QString&) { sim.definirLigada(ligar); };
}

Acao porta(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {QStringLiteral("ok|indisponivel")}, 1);
    const bool indisponivel = opcao(comando, v[0], {QStringLiteral("ok"), QStringLiteral("indisponivel")}) == 1;
    return [&sim, indisponivel](QString&) { sim.definirPortaIndisponivel(indisponivel); };
}

Acao biblioteca(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {QStringLiteral("ok|ausente")}, 1);
    const bool ausente = opcao(comando, v[0], {QStringLiteral("ok"), QStringLiteral("ausente")}) == 1;
    return [&sim, ausente](QString&) { sim.definirBibliotecaAusente(ausente); };
}

Acao falhaCodigo(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {QStringLiteral("FUNCAO"), QStringLiteral("CODIGO"), QStringLiteral("VEZES")}, 2);
    const QString funcao = funcaoDaBiblioteca(v[0]);
    // the library returns a 16-bit integer
    const auto codigo = static_cast<int>(numeroEntre(QStringLiteral("CODIGO"), v[1], std::numeric_limits<qint16>::min(),
                                                     std::numeric_limits<qint16>::max()));
    const auto vezes = static_cast<int>(v.size() < 3 ? 1 : numeroEntre(QStringLiteral("VEZES"), v[2], 1, MaximoVezes));
    return [&sim, funcao, codigo, vezes](QString&) { sim.injetarCodigo(funcao, codigo, vezes); };
}

Acao falhaResposta(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {QStringLiteral("FUNCAO"), QStringLiteral("TEXTO")}, 2);
    const QString funcao = funcaoDaBiblioteca(v[0]);
    return [&sim, funcao, bytes = bytesDigitados(v[1])](QString&) { sim.injetarResposta(funcao, bytes); };
}

Acao falhaStatus(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {QStringLiteral("ST1"), QStringLiteral("ST2")}, 2);
    const auto st1 = static_cast<int>(numeroEntre(QStringLiteral("ST1"), v[0], 0, 255));
    const auto st2 = static_cast<int>(numeroEntre(QStringLiteral("ST2"), v[1], 0, 255));
    return [&sim, st1, st2](QString&) { sim.injetarStatus(st1, st2); };
}

Acao falhaSegurar(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {QStringLiteral("FUNCAO")}, 1);
    return [&sim, funcao = funcaoDaBiblioteca(v[0])](QString&) { sim.segurarApos(funcao); };
}

Acao falha(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    const QStringList tipos{QStringLiteral("codigo"), QStringLiteral("resposta"), QStringLiteral("status"),
                            QStringLiteral("segurar")};
    if (v.isEmpty())
        recusar(QStringLiteral("falta %1 em %2").arg(tipos.join(u'|'), comando));
    const Interpretador interpretadores[] = {falhaCodigo, falhaResposta, falhaStatus, falhaSegurar};
    return interpretadores[opcao(comando, v[0], tipos)](sim, comando + u' ' + v[0], v.mid(1));
}

Acao limpar(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {}, 0);
    return [&sim](QString&) { sim.limparFalhas(); };
}

Acao soltar(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {}, 0);
    return [&sim](QString&) { QFile::remove(sim.arquivoSegurando()); };
}

Acao gaveta(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {QStringLiteral("fechar")}, 1);
    opcao(comando, v[0], {QStringLiteral("fechar")});
    return [&sim](QString&) { sim.alterar([](EstadoECF& e) { e.gavetaAberta = false; }); };
}

Acao relogio(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    conferirPalavras(comando, v, {QStringLiteral("SEGUNDOS")}, 1);
    const qint64 segundos = numeroEntre(QStringLiteral("SEGUNDOS"), v[0], -DezAnosEmSegundos, DezAnosEmSegundos);
    return [&sim, segundos](QString&) {
        sim.alterar([segundos](EstadoECF& e) { e.deslocamentoSegundos += segundos; });
    };
}

Acao forma(SimuladorECF& sim, const QString& comando, const QStringList& v)
{
    const QString nome = v.join(u' ');
    if (nome.trimmed().isEmpty())
        recusar(QStringLiteral("falta NOME em %1").arg(comando));
    if (nome.size() > MaximoNomeForma)
        recusar(QStringLiteral("NOME passa de %1 caracteres: %2").arg(MaximoNomeForma).arg(nome));
    return [&sim, nome](QString&) {
        sim.alterar([&](EstadoECF& e) {
            if (!DispositivoECF(e, {}).forma(nome))
                e.formas.push_back({nome, 0});
        });
    };
}

Acao interpretar(SimuladorECF& sim, const QStringList& a)
{
    static const struct {
        const char16_t* nome;
        Interpretador interpretar;
    } comandos[] = {
        {u"estado", estado}, {u"bobina", ultimas},   {u"jornal", ultimas}, {u"papel", papel},
        {u"ligar", ligacao}, {u"desligar", ligacao}, {u"porta", porta},    {u"biblioteca", biblioteca},
        {u"falha", falha},   {u"limpar", limpar},    {u"soltar", soltar},    {u"gaveta", gaveta},  {u"relogio", relogio},
        {u"forma", forma},
    };
    for (const auto& c : comandos)
        if (a[0] == c.nome)
            return c.interpretar(sim, a[0], a.mid(1));
    recusar(QStringLiteral("COMANDO desconhecido: %1").arg(a[0]));
}

QString linhaDeErro(const Erro& e)
{
    return QStringLiteral("ecfsim: erro %1: %2\n").arg(e.numero()).arg(e.descricao());
}

int naoEntendido(const Erro& e, QString& saida)
{
    saida = linhaDeErro(e) + ComandosEcfSim::uso();
    return ComandosEcfSim::NaoEntendido;
}

}  // namespace

QString ComandosEcfSim::uso()
{
    return QStringLiteral(
        "uso: ecfsim [--pasta PASTA] COMANDO\n"
        "  estado                          contadores, totais, dia, documento, papel e falhas\n"
        "  bobina [N]                      as últimas N linhas impressas (60)\n"
        "  jornal [N]                      as últimas N chamadas (30)\n"
        "  papel ok|pouco|fim              troca ou gasta a bobina\n"
        "  ligar | desligar                a impressora\n"
        "  porta ok|indisponivel           a porta serial\n"
        "  biblioteca ok|ausente           a biblioteca da impressora\n"
        "  falha codigo FUNCAO CODIGO [VEZES]   as próximas VEZES (1 a 1000) chamadas da função devolvem o\n"
        "                                  CODIGO (-32768 a 32767)\n"
        "  falha resposta FUNCAO TEXTO     a próxima resposta da função (\\0 = byte nulo, | separa buffers)\n"
        "  falha status ST1 ST2            o status (0 a 255) após o próximo comando aceito\n"
        "  falha segurar FUNCAO            a próxima chamada da função, feita e gravada, prende quem chamou\n"
        "                                  até soltar\n"
        "  soltar                          deixa seguir quem está preso\n"
        "  limpar                          retira todas as falhas\n"
        "  gaveta fechar                   fecha a gaveta\n"
        "  relogio SEGUNDOS                adianta (ou atrasa, negativo) o relógio da impressora, até 10 anos\n"
        "  forma NOME                      programa uma forma de pagamento (até 16 caracteres)\n"
        "FUNCAO: o nome de uma função da biblioteca da impressora, como LeituraX ou NumeroCupom.\n"
        "Sai com 0 feito, 1 quando a impressora recusa (pasta ou arquivo de estado), 2 quando não entende.\n");
}

int ComandosEcfSim::rodar(const QStringList& argumentos, QString& saida)
{
    const bool comPasta = argumentos.value(0) == u"--pasta";
    if (comPasta && argumentos.value(1).isEmpty())
        return naoEntendido(Erro(ErroNumero::ArgumentoInvalido, QStringLiteral("falta PASTA em --pasta")), saida);
    SimuladorECF simulador(comPasta ? argumentos[1] : SimuladorECF::pastaPadrao());
    return ComandosEcfSim(simulador).executar(argumentos.mid(comPasta ? 2 : 0), saida);
}

int ComandosEcfSim::executar(const QStringList& argumentos, QString& saida)
{
    if (argumentos.isEmpty()) {
        saida = uso();
        return NaoEntendido;
    }
    Acao acao;
    try {
        acao = interpretar(m_sim, argumentos);
    } catch (const Erro& e) {
        return naoEntendido(e, saida);
    }
    try {
        acao(saida);
    } catch (const Erro& e) {
        saida = linhaDeErro(e);
        return Recusado;
    }
    return Feito;
}
