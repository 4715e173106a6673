#include "JanelaDeRelatorio.h"

#include "CaixaMensagem.h"
#include "DialogoImpressora.h"
#include "DialogosComuns.h"
#include "Erro.h"
#include "FecharComEsc.h"
#include "Renderizador.h"

#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

void imprimirNoSistema(const Documento& documento, const QString& impressora)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(impressora);
    printer.setFullPage(true);
    printer.setDocName(documento.legenda);
    Renderizador::desenharDocumento(documento, printer);
}

JanelaDeRelatorio::Impressao& impressaoInstalada()
{
    static JanelaDeRelatorio::Impressao impressao = imprimirNoSistema;
    return impressao;
}

// Screen pixels per twip at 100%: 96 dpi.
constexpr double PixelsPorTwip = 96.0 / 1440.0;

}  // namespace

JanelaDeRelatorio::Impressao JanelaDeRelatorio::instalarImpressao(Impressao impressao)
{
    Impressao anterior = impressaoInstalada();
    impressaoInstalada() = impressao ? std::move(impressao) : Impressao(imprimirNoSistema);
    return anterior;
}

JanelaDeRelatorio::JanelaDeRelatorio(std::shared_ptr<const Documento> documento)
    : QWidget(nullptr, Qt::Window), m_documento(std::move(documento))
{
    setObjectName(QStringLiteral("JanelaDeRelatorio"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setWindowTitle(m_documento->legenda);
    fecharComEsc(*this);
    auto* barra = new QHBoxLayout;
    barra->addWidget(botao("cmdPrimeira", QStringLiteral("|<"), [this] { irPara(0); }));
    barra->addWidget(botao("cmdAnterior", QStringLiteral("<"), [this] { irPara(m_pagina - 1); }));
    m_posicao = new QLabel(this);
    m_posicao->setObjectName(QStringLiteral("lblPagina"));
    barra->addWidget(m_posicao);
    barra->addWidget(botao("cmdProxima", QStringLiteral(">"), [this] { irPara(m_pagina + 1); }));
    barra->addWidget(botao("cmdUltima", QStringLiteral(">|"), [this] { irPara(int(m_documento->paginas.size()) - 1); }));
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cboZoom"));
    for (const int z : {50, 75, 100, 150, 200})
        m_zoom->addItem(QStringLiteral("%1%").arg(z), z);
    m_zoom->setCurrentIndex(2);
    barra->addWidget(m_zoom);
    barra->addStretch();
    barra->addWidget(botao("cmdImprimir", QStringLiteral("&Imprimir"), [this] { cmdImprimir_Click(); }));
    barra->addWidget(botao("cmdSalvarPdf", QStringLiteral("Salvar &PDF"), [this] { cmdSalvarPdf_Click(); }));
    m_imagem = new QLabel;
    m_imagem->setObjectName(QStringLiteral("imgPagina"));
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidget(m_imagem);
    rolagem->setAlignment(Qt::AlignHCenter);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addLayout(barra);
    disposicao->addWidget(rolagem, 1);
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this] { mostrarPagina(); });
    resize(900, 700);
    mostrarPagina();
}

QPushButton* JanelaDeRelatorio::botao(const char* nome, const QString& texto, std::function<void()> acao)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nome));
    connect(b, &QPushButton::clicked, this, std::move(acao));
    return b;
}

void JanelaDeRelatorio::irPara(int pagina)
{
    m_pagina = std::clamp(pagina, 0, std::max(0, int(m_documento->paginas.size()) - 1));
    mostrarPagina();
}

void JanelaDeRelatorio::mostrarPagina()
{
    const int total = int(m_documento->paginas.size());
    m_posicao->setText(QStringLiteral("Página %1 de %2").arg(total ? m_pagina + 1 : 0).arg(total));
    const double escala = PixelsPorTwip * m_zoom->currentData().toInt() / 100.0;
    QImage imagem(qRound(m_documento->largura * escala), qRound(m_documento->altura * escala), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    if (total) {
        QPainter painter(&imagem);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        Renderizador::desenharPagina(*m_documento, m_documento->paginas[m_pagina], painter);
    }
    m_imagem->setPixmap(QPixmap::fromImage(imagem));
    m_imagem->resize(imagem.size());
}

void JanelaDeRelatorio::cmdImprimir_Click()
{
    if (const auto impressora = DialogoImpressora::escolher(this))
        impressaoInstalada()(*m_documento, impressora->nome);
}

void JanelaDeRelatorio::cmdSalvarPdf_Click()
{
    const QString caminho = DialogosComuns::salvarPdf(this, QStringLiteral("Salvar PDF"));
    if (caminho.isEmpty())
        return;
    try {
        Renderizador::salvarPdf(*m_documento, caminho);
    } catch (const Erro& e) {
        CaixaMensagem::atual().mostrar(e.descricao() + QStringLiteral(": ") + caminho, windowTitle(), vbOKOnly,
                                       vbExclamation);
    }
}
