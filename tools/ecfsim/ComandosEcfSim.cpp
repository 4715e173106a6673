#include "ComandosEcfSim.h"

#include "Cp1252.h"
#include "DispositivoECF.h"
#include "SimuladorECF.h"
#include "TextoECF.h"

#include <QFile>
#include <QTextStream>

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

QString falhas(const FalhasECF& f)
{
    QStringList l;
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

bool inteiro(const QString& texto, int& valor)
{
    bool ok = false;
    valor = texto.toInt(&ok);
    return ok;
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
        "  falha codigo FUNCAO CODIGO [VEZES]   as próximas chamadas da função devolvem o código\n"
        "  falha resposta FUNCAO TEXTO     a próxima resposta da função (\\0 = byte nulo, | separa buffers)\n"
        "  falha status ST1 ST2            o status após o próximo comando aceito\n"
        "  limpar                          retira todas as falhas\n"
        "  gaveta fechar                   fecha a gaveta\n"
        "  relogio SEGUNDOS                adianta (ou atrasa, negativo) o relógio da impressora\n"
        "  forma NOME                      programa uma forma de pagamento\n");
}

int ComandosEcfSim::executar(const QStringList& a, QString& saida)
{
    const QString comando = a.value(0);
    const QString valor = a.value(1);
    int n = 0;
    if (comando == u"estado" && a.size() == 1) {
        saida = estado();
    } else if ((comando == u"bobina" || comando == u"jornal") && a.size() <= 2) {
        const int padrao = comando == u"bobina" ? 60 : 30;
        if (a.size() == 2 && (!inteiro(valor, n) || n < 1)) {
            saida = uso();
            return 2;
        }
        saida = final(comando == u"bobina" ? m_sim.arquivoBobina() : m_sim.arquivoJornal(), a.size() == 2 ? n : padrao);
    } else if (comando == u"papel" && (valor == u"ok" || valor == u"pouco" || valor == u"fim")) {
        m_sim.definirPapel(valor == u"ok" ? EstadoPapelECF::Suficiente
                                          : valor == u"pouco" ? EstadoPapelECF::Pouco : EstadoPapelECF::Fim);
    } else if ((comando == u"ligar" || comando == u"desligar") && a.size() == 1) {
        m_sim.definirLigada(comando == u"ligar");
    } else if (comando == u"porta" && (valor == u"ok" || valor == u"indisponivel")) {
        m_sim.definirPortaIndisponivel(valor == u"indisponivel");
    } else if (comando == u"biblioteca" && (valor == u"ok" || valor == u"ausente")) {
        m_sim.definirBibliotecaAusente(valor == u"ausente");
    } else if (comando == u"falha") {
        return falha(a.mid(1), saida);
    } else if (comando == u"limpar" && a.size() == 1) {
        m_sim.limparFalhas();
    } else if (comando == u"gaveta" && valor == u"fechar") {
        m_sim.alterar([](EstadoECF& e) { e.gavetaAberta = false; });
    } else if (comando == u"relogio" && a.size() == 2 && inteiro(valor, n)) {
        m_sim.alterar([n](EstadoECF& e) { e.deslocamentoSegundos += n; });
    } else if (comando == u"forma" && a.size() >= 2) {
        const QString nome = a.mid(1).join(u' ').left(16);
        m_sim.alterar([&](EstadoECF& e) {
            if (!DispositivoECF(e, {}).forma(nome))
                e.formas.push_back({nome, 0});
        });
    } else {
        saida = uso();
        return 2;
    }
    return 0;
}

int ComandosEcfSim::falha(const QStringList& a, QString& saida)
{
    int codigo = 0;
    int vezes = 1;
    int st2 = 0;
    const QString tipo = a.value(0);
    if (tipo == u"codigo" && (a.size() == 3 || a.size() == 4) && inteiro(a[2], codigo)
        && (a.size() == 3 || (inteiro(a[3], vezes) && vezes > 0))) {
        m_sim.injetarCodigo(a[1], codigo, vezes);
    } else if (tipo == u"resposta" && a.size() == 3) {
        m_sim.injetarResposta(a[1], bytesDigitados(a[2]));
    } else if (tipo == u"status" && a.size() == 3 && inteiro(a[1], codigo) && inteiro(a[2], st2)) {
        m_sim.injetarStatus(codigo, st2);
    } else {
        saida = uso();
        return 2;
    }
    return 0;
}

QString ComandosEcfSim::estado() const
{
    EstadoECF e = m_sim.estado();
    const QDateTime relogio = m_sim.relogio();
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
      << " na memória fiscal\nFalhas       " << falhas(e.falhas) << '\n';
    return t;
}

QString ComandosEcfSim::final(const QString& arquivo, int linhas) const
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList todas = Cp1252::decodificar(f.readAll()).split(QStringLiteral("\r\n"));
    if (!todas.isEmpty() && todas.last().isEmpty())
        todas.removeLast();
    return todas.mid(qMax<qsizetype>(0, todas.size() - linhas)).join(u'\n') + u'\n';
}
