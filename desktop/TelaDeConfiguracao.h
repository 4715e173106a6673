#pragma once

#include "Formulario.h"

#include <QColor>
#include <functional>

class BOSistema;
class Erro;
class GravadorDeLogDeErros;
class ShapeFoco;

// The frame of the small settings screens: each field is named as the
// system record's property it edits and is loaded and saved by that name;
// "&Gravar e fechar" saves the whole record to the settings file and
// closes, "&Fechar sem gravar" only closes. Enter and Esc walk the fields,
// the typing rules go by the field's name, and a frame in the program's
// focus colour follows the focus. Failures go to the error log writer.
class TelaDeConfiguracao : public Formulario {
    Q_OBJECT

public:
    // Where a screen departs from the frame.
    struct Regras {
        QString avisoSoNumeros;
        bool listasLivres = false;           // the digits-only rule leaves lists alone
        bool cederAposTecla = true;          // pending events run after each key kept
        bool cederAposRealce = true;         // ... and after the focus frame moves
        bool relerAntesDeGravar = false;     // the save starts from the file's values
        bool seguirAposFalhaAoGravar = false;  // a failing field is reported and the save goes on
        bool relerAposGravarFechar = false;
        bool listasPorInteiro = false;       // a list's value goes whole, not as a byte
    };
    static Regras regrasDoQuadro();
    // The point of sale's settings screens: its digits-only warning, lists
    // taking any key, the file read again before a save.
    static Regras regrasDoPontoDeVenda();
    // A screen whose save starts from the file, reports each failing field
    // and goes on, and whose lists take any key.
    static Regras regrasTolerantes(const QString& avisoSoNumeros);
    ~TelaDeConfiguracao() override;

    void BuscarDados();
    // True when the save completed (or, for a screen that goes on after
    // failures, when it ran to its end).
    bool PersistirDados();
    virtual void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();

protected:
    TelaDeConfiguracao(const char* nome, BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                       Regras regras, QWidget* pai);

    // Builds the screen's controls, which must include the two buttons and
    // ShapeFoco, and wires them to the frame.
    void montar(std::initializer_list<DefinicaoControle> tabela);

    bool Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    // The controls whose focus changes move the focus frame: every field
    // and button unless the screen says otherwise.
    virtual bool segueFoco(const QWidget& controle) const;

    // Shows and logs the error being handled under the screen's member.
    void registrar(const QString& membro);
    void registrar(const Erro& e, const QString& membro);

    BOSistema& m_sistema;

private:
    void RealcaFoco();
    bool passoDaGravacao(const std::function<void()>& passo);

    const char* m_nome;
    GravadorDeLogDeErros& m_gravador;
    Regras m_regras;
    ShapeFoco* m_foco = nullptr;
    QColor m_corDoFoco;
    QMetaObject::Connection m_seguirFoco;
};
