#!/usr/bin/env ruby
# A tiny word counter.
=begin
Counts the words of the files given on the command line
and prints the ten most frequent ones.
=end
require 'set'

module Counting
  STOP = %w(a an the
            of to in)

  class Counter
    attr_reader :counts
    @@instances = 0

    def initialize
      @counts = Hash.new(0)
      @@instances += 1
    end

    def add(line)
      line.scan(/[a-z']+/i) { |w| @counts[w.downcase] += 1 unless STOP.include?(w) }
      self
    end

    def <=>(other) counts.size <=> other.counts.size end
  end
end

c = Counting::Counter.new
ARGF.each_line { |l| c.add(l) }
report = <<-EOS
  #{c.counts.size} words, first #{$0}
  EOS
puts report
top = c.counts.sort_by { |_, n| -n }.first(10)
top.each { |w, n| printf("%-20s %5d\n", w, n) }
x = 0x1F + 0b101 + 1_000 + 2.5e3 + ?a.ord
exit 0 if $DEBUG
