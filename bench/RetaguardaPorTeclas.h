#pragma once

#include "CaixaMensagem.h"
#include "ExecutorModal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class Principal;
class QDialog;
class QWidget;

namespace teste {
class BancoDeTeste;
}

// The back office's main window on a bench database of company 1, shown
// offscreen and active, driven as a person does: menu items picked, keys
// struck at the focused widget, every box kept and answered with its first
// button (OK, or Yes to go on), each dialog answered by the keys queued for
// it. Where driving goes wrong is noted in `tropecos()`, which fails the
// bench. While it lives the module's globals point at the database.
class RetaguardaPorTeclas {
public:
    // The module set on the database (its company and activity read), the
    // user given the rights named; the shared files under `pasta`.
    RetaguardaPorTeclas(const teste::BancoDeTeste& banco, const QString& pasta,
                        std::initializer_list<const char*> direitos);
    ~RetaguardaPorTeclas();
    RetaguardaPorTeclas(const RetaguardaPorTeclas&) = delete;
    RetaguardaPorTeclas& operator=(const RetaguardaPorTeclas&) = delete;

    Principal& janela() { return *m_janela; }

    // The item picked when it is there, shown and enabled.
    void menu(const char* item);
    // A day command whose period dialog takes its presets with "&Ok"; the
    // boxes it showed.
    QString comandoDoDia(const char* item, const char* dialogo);
    // Every window of the main window's area closed.
    void fecharTelas();
    // The report preview on top saved through "Salvar PDF" and its file
    // dialog to `pdf`, then closed; false when no preview is open.
    bool salvarPrevia(const QString& pdf);
    // The boxes' texts shown since the last call, joined by " / ".
    QString tirarCaixas();
    // The keys to strike once the dialog of that name has the focus.
    void esperar(const QString& dialogo, std::function<void()> teclas);

    // ---- Keys at the focused widget ----
    static void teclar(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier);
    static void digitar(const QString& texto);
    // The focused widget's name.
    static QString foco();
    // The key struck until the control has the focus; false when it never comes.
    static bool irPara(const QString& controle, Qt::Key tecla = Qt::Key_Return);
    // A date typed over the focused picker's day, month and year.
    static void digitarData(const QDate& d);
    // A button pressed as the keyboard does: Escape back to it, then Space.
    static void pressionar(const char* botao);

    // What went wrong while driving, in every instance's run.
    static QStringList& tropecos();
    static void tropecar(const QString& o);

private:
    class Caixas : public CaixaMensagem {
    public:
        Caixas() : m_anterior(instalar(this)) {}
        ~Caixas() override { instalar(m_anterior); }
        Caixas(const Caixas&) = delete;
        Caixas& operator=(const Caixas&) = delete;
        QString tirar();

    protected:
        RespostaMsgBox exibir(const QString& texto, const QString&, BotoesMsgBox botoes, IconeMsgBox,
                              BotaoPadraoMsgBox) override;

    private:
        QStringList m_textos;
        CaixaMensagem* m_anterior;
    };

    // One that comes unasked is closed and noted.
    class Dialogos : public ExecutorModal {
    public:
        Dialogos() : m_anterior(instalar(this)) {}
        ~Dialogos() override { instalar(m_anterior); }
        Dialogos(const Dialogos&) = delete;
        Dialogos& operator=(const Dialogos&) = delete;
        void esperar(const QString& nome, std::function<void()> teclas)
        {
            m_fila.push_back({nome, std::move(teclas)});
        }

    protected:
        int rodar(QDialog& dialogo) override;

    private:
        std::deque<std::pair<QString, std::function<void()>>> m_fila;
        ExecutorModal* m_anterior;
    };

    Caixas m_caixas;
    Dialogos m_modais;
    std::unique_ptr<Principal> m_janela;
};
