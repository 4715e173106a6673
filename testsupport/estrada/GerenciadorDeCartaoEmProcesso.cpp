/*
 * Runs the card manager as a process and follows it through the files under the station's drive
 * root. instalar prepares the station's database and Vexo.ini, so the station must already be
 * made; iniciar then starts the manager on the same root the queries look in. Each query reads the
 * disk afresh and keeps nothing between calls.
 */
#include "GerenciadorDeCartaoEmProcesso.h"

#include "ArquivoIni.h"
#include "Caminhos.h"
#include "ConteudoDeArquivo.h"
#include "Cp1252.h"
#include "EstacaoDaEstrada.h"

#include <QFile>
#include <QRegularExpression>

namespace teste {

const QString GerenciadorDeCartaoEmProcesso::TipoTEF = QStringLiteral("CARTAO TEF");

GerenciadorDeCartaoEmProcesso::GerenciadorDeCartaoEmProcesso(QString cartaosim, QString raizDrive)
    : m_programa(std::move(cartaosim))
    , m_raiz(std::move(raizDrive))
{
}

void GerenciadorDeCartaoEmProcesso::instalar(EstacaoDaEstrada& estacao)
{
    estacao.executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, "
                                    "Fl_DisNaVenda, Fl_eTefCRT, Fl_eTecBanCRT, Fl_AceitarDataAtual, "
                                    "Fl_AceitarValorPositivo, Fl_AceitarDuplicidade) VALUES (10, '%1', 1, 1, 0, 1, 1, 1)")
                         .arg(TipoTEF));
    // The database row alone is not the whole setup: these settings go into the Vexo.ini of the
    // program folder.
    const QString ini = estacao.caminho(QStringLiteral("Vexo.ini"));
    ArquivoIni::gravarPerfil(ini, u"TEF", u"Ic_TemTEF", u"1");
    ArquivoIni::gravarPerfil(ini, u"TEF", u"No_ViasTEF", u"1");
    ArquivoIni::gravarPerfil(ini, u"TEF", u"Ds_FormaPagamentoTEF", u"CARTAO");
}

bool GerenciadorDeCartaoEmProcesso::iniciar(const QProcessEnvironment& ambiente, const QStringList& opcoes)
{
    // Its requests and replies live in the folder: nothing of it is lost.
    if (m_programa.rodando())
        m_programa.matar();
    return m_programa.iniciar(ambiente, QStringList{m_raiz} + opcoes);
}

QString GerenciadorDeCartaoEmProcesso::arquivo(const QString& relativo) const
{
    return Caminhos::juntar(m_raiz, relativo);
}

// Each request in the journal follows a line of its time and manager.
QStringList GerenciadorDeCartaoEmProcesso::pedidosTEF() const
{
    // A header such as "10/06/2026 08:00:00 TEF" opens a request, and its last word decides
    // whether the lines below it are taken. "000-000 = CRT" then adds "CRT", and "001-000 = 12"
    // completes it as "CRT 12"; mid(10) drops the ten characters of the field's prefix. An
    // identification met before any operation is ignored.
    static const QRegularExpression cabecalho(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d (\\w+)$"));
    const QString jornal = Cp1252::decodificar(conteudo(arquivo(QStringLiteral("\\jornal-cartao.txt"))));
    QStringList pedidos;
    bool tef = false;
    for (const QString& linha : jornal.split(QStringLiteral("\r\n"))) {
        if (const QRegularExpressionMatch m = cabecalho.match(linha); m.hasMatch())
            tef = m.captured(1) == QLatin1String("TEF");
        else if (tef && linha.startsWith(QLatin1String("000-000 = ")))
            pedidos << linha.mid(10);
        else if (tef && linha.startsWith(QLatin1String("001-000 = ")) && !pedidos.isEmpty())
            pedidos.last() += QLatin1Char(' ') + linha.mid(10);
    }
    return pedidos;
}

bool GerenciadorDeCartaoEmProcesso::respostaNaPasta() const
{
    return QFile::exists(arquivo(QStringLiteral("\\TEF_DIAL\\RESP\\IntPos.001")));
}

bool GerenciadorDeCartaoEmProcesso::statusNaPasta() const
{
    return QFile::exists(arquivo(QStringLiteral("\\TEF_DIAL\\RESP\\IntPos.Sts")));
}

bool GerenciadorDeCartaoEmProcesso::pedidoNaPasta() const
{
    return QFile::exists(arquivo(QStringLiteral("\\TEF_DIAL\\REQ\\IntPos.001")));
}

}  // namespace teste
