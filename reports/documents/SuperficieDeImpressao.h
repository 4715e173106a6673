#pragma once

#include "TextosDaPagina.h"

#include <QString>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;
class QPainter;

// The printer the pre-printed documents are drawn on: the installed
// printers by device name, one of them current (state shared by every
// printing class), its font, a print position in twips, texts printed there
// with the top of their line at the position, and jobs ended or thrown away.
// Faces: the desktop's printers, and PDF folders for tests and benches.
class SuperficieDeImpressao {
public:
    // The runtime's "invalid property value", raised for a refused font.
    static constexpr int32_t ValorDePropriedadeInvalido = 380;
    static constexpr int32_t ErroDeImpressora = 482;

    SuperficieDeImpressao();
    virtual ~SuperficieDeImpressao();

    // The installed one; raises 482 when the program installed none.
    static SuperficieDeImpressao& atual();
    // Installs one (not owned; nullptr for none) and returns the one it replaces.
    static SuperficieDeImpressao* instalar(SuperficieDeImpressao* superficie);

    // Device names in the system's order.
    virtual QStringList impressoras() const = 0;
    QString impressoraAtual() const { return m_atual; }
    // Makes current the installed printer of exactly this device name.
    void tornarAtual(const QString& nome);

    QString FontName() const { return m_fonte; }
    // A family the font database lacks raises 380 and keeps the previous one.
    void setFontName(const QString& nome);
    int FontSize() const { return m_tamanho; }
    // Outside 1 to 255 points raises 380 and keeps the previous size.
    void setFontSize(int pontos);

    int CurrentX() const { return m_x; }
    int CurrentY() const { return m_y; }
    void setCurrentX(int twips) { m_x = twips; }
    void setCurrentY(int twips) { m_y = twips; }

    // Prints at the position in the current font, the top of the line there,
    // kept to the room the page's other texts leave it; a job begins with the
    // first text after the last one ended.
    void Print(const QString& texto);
    // The width of a text in twips in the current font.
    double TextWidth(const QString& texto) const;
    // Ends the page: the next text begins another one, so a page ended just
    // before the job leaves no blank page.
    void NewPage();
    // Ends the job: its pages go to the printer.
    void EndDoc();
    // Throws the open job away: nothing of it is sent.
    void KillDoc();

protected:
    // The printer current when the program starts.
    void iniciarCom(const QString& impressora) { m_atual = impressora; }
    // A page device for a new job on the printer, drawn in its own resolution.
    virtual QPagedPaintDevice& abrirTrabalho(const QString& impressora) = 0;
    // After the painter has ended: the job's pages go out.
    virtual void concluirTrabalho() = 0;
    // While the painter still draws on the job: nothing of it may go out.
    virtual void abandonarTrabalho() = 0;
    // Every call as one line, for the faces that keep a journal.
    virtual void anotar(const QString& linha);

private:
    void comecarSeFechado();
    double escalaDoDispositivo() const;

    QString m_atual;
    QString m_fonte = QStringLiteral("Courier New");
    int m_tamanho = 10;
    int m_x = 0;
    int m_y = 0;
    std::unique_ptr<QPainter> m_pintor;
    QPagedPaintDevice* m_dispositivo = nullptr;
    TextosDaPagina m_pagina;
    bool m_novaPagina = false;
};
