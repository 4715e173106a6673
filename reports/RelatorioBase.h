#pragma once

#include <QString>
#include <functional>
#include <memory>

class BOSistema;

// What every report class holds: its system object, its own until the
// caller hands in the program's, and the frame's error chain.
class RelatorioBase {
public:
    virtual ~RelatorioBase();
    RelatorioBase(const RelatorioBase&) = delete;
    RelatorioBase& operator=(const RelatorioBase&) = delete;

    BOSistema& ObBOSistema() const { return *m_sistema; }
    void setObBOSistema(BOSistema& sistema) { m_sistema = &sistema; }

protected:
    explicit RelatorioBase(QString classe);

    // Runs a report member: an error leaves with its number and description
    // and " -> ", the class, ".", the member and ", " added to its source.
    void membro(const char* nome, const std::function<void()>& corpo) const;

private:
    QString m_classe;
    std::unique_ptr<BOSistema> m_proprio;
    BOSistema* m_sistema;
};
